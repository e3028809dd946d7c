// The mirror image of a load about the frame's vertical centre line, for wind and
// earthquake acting from the other side. Both frame types are symmetric, so the mirrored
// load's moments are exactly the mirror image of the load's own.
#pragma once

#include "model/baseramen.h"
#include "model/loadobject.h"

namespace fremoa {

// The load as it stands mirrored on the model's frame (portal or gable), under the same
// name:
//  - beam loads: a point load at p moves to span - p; a distributed load over [p0, p1]
//    covers [span - p1, span - p0] (the gable's half-span loads change halves, the whole
//    span stays); beam loads act downward on both sides, so their sizes stay;
//  - column loads (and the gable's roof-side loads, which are entered on a column): the
//    load moves to the other column at the same height, and its size changes sign,
//    because both frame types count a horizontal load's direction the same way on both
//    columns (the portal positive toward -x, the gable's point loads toward +x and its
//    distributed loads toward -x, on either side alike);
//  - a load the frame computes nothing for (kinds 2 and above, unknown members) comes
//    back as it is.
// The load should be fitted to the model (as the model's own loads are); the result is
// then fitted too. A derived load's mirror keeps its exact size and places (the gable's
// half-span loads change halves exactly). Any other frame type raises Error.
TLoadObject MirrorLoad(const TBaseRamen& model, const TLoadObject& load);

}  // namespace fremoa
