/*
 * Collects the looks of all nine families into one registry, passing it and the same mesh library
 * to each Add function.
 */
#include "looks/Looks.h"

namespace tw {

LookRegistry RegisterAllLooks(MeshLibrary& meshes) {
    LookRegistry looks;
    AddHallLooks(looks, meshes);
    AddProducerLooks(looks, meshes);
    AddStandLooks(looks, meshes);
    AddCarLooks(looks, meshes);
    AddPeopleLooks(looks, meshes);
    AddStationLooks(looks, meshes);
    AddOutdoorLooks(looks, meshes);
    AddEffectLooks(looks, meshes);
    AddMarkerLooks(looks, meshes);
    // Returned by value, so the caller owns the filled registry.
    return looks;
}

}  // namespace tw
