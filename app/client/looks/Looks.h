#pragma once
// The look of every object kind, one file per family. Each Add* registers
// its ids; README.md beside the client lists them all.
#include "LookRegistry.h"

namespace tw {

LookRegistry RegisterAllLooks(MeshLibrary& meshes);

void AddHallLooks(LookRegistry& looks, MeshLibrary& meshes);
void AddProducerLooks(LookRegistry& looks, MeshLibrary& meshes);
void AddStandLooks(LookRegistry& looks, MeshLibrary& meshes);
void AddCarLooks(LookRegistry& looks, MeshLibrary& meshes);
void AddPeopleLooks(LookRegistry& looks, MeshLibrary& meshes);
void AddStationLooks(LookRegistry& looks, MeshLibrary& meshes);
void AddOutdoorLooks(LookRegistry& looks, MeshLibrary& meshes);
void AddEffectLooks(LookRegistry& looks, MeshLibrary& meshes);
void AddMarkerLooks(LookRegistry& looks, MeshLibrary& meshes);

}  // namespace tw
