// The pictures of the calculation beside the moment diagram: the axial force N, the
// shear force Q and the deflected shape, drawn over the frame outline in the style of
// the moment diagram (own colour, values that overlap nothing, the dimensions).
//
// N and Q are drawn perpendicular to each member, the largest value of the frame
// kAutoOrdinate px long: Q positive above a beam or rafter and on the outer side of a
// column; N the other way round, so that compression lies outside the frame.
// Written: each member's values at both ends and its largest value when that lies
// inside the member, in kN (one value at the middle for a member whose value is the
// same all along). Signs as the analysis gives them: N + tension, Q = dM/ds.
//
// The deflected shape is drawn with every point moved by its displacement, enlarged so
// that the largest displacement is kAutoOrdinate px long, over the frame as it stands;
// the largest vertical and horizontal displacements are written in mm.
#pragma once

#include "analysis/frame_analysis.h"
#include "report/canvas.h"
#include "report/frame_drawing.h"

namespace fremoa {

class TBaseRamen;
struct DesignResult;

enum class DiagramKind { Moment, Axial, Shear, Deformation };

// Calculates the frame and draws the chosen diagram over its outline. Moment is
// DrawMomentDiagram at `scale`; the other kinds are always scaled to the largest value
// (`scale` is only the moment's). Draws nothing when the frame has no load or a
// section is not set.
void DrawDiagram(TBaseRamen& model, Canvas& bitmap, DiagramKind kind,
                 DiagramScale scale = DiagramScale::Auto);
// The same from a calculation already made (CalculateDesign of the model as it is): N, Q
// and the deflection are those of its state 全荷重. Draws nothing when it has no states.
void DrawDiagram(TBaseRamen& model, const DesignResult& result, Canvas& bitmap, DiagramKind kind,
                 DiagramScale scale);

// Draws N, Q or the deflected shape of `result` over the model's frame outline.
// `result` comes from the analysis of analysis::FrameOf(model): its members in that
// frame's order (portal three, gable four). Moment draws nothing here. Raises
// std::invalid_argument when the result has not the members of the model's frame.
void DrawResultDiagram(TBaseRamen& model, const analysis::Frame& frame,
                       const analysis::Result& result, Canvas& bitmap, DiagramKind kind);

}  // namespace fremoa
