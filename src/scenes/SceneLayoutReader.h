#pragma once
// Reads the MainScene layout from a folder of JSON files (data/scene/ by
// default). Every value is checked: a missing file or field, a value of the
// wrong kind, a list of the wrong length, an unknown preset name or an index
// out of range throws DataError naming the file and the field.
#include <string>

#include "scenes/SceneLayout.h"

namespace tw {

class JsonReader;

class SceneLayoutReader {
public:
    static SceneLayout Load(const std::string& folder);

private:
    static void ReadHall(const JsonReader& root, SceneLayout::Hall& hall);
    static void ReadProducers(const JsonReader& root, SceneLayout& layout);
    static void ReadSegments(const JsonReader& root, SceneLayout& layout);
    static void ReadStands(const JsonReader& root, SceneLayout::Stands& stands);
    static void ReadSeller(const JsonReader& root, SceneLayout::Seller& seller);
    static void ReadBooths(const JsonReader& root, SceneLayout::Booths& booths);
    static void ReadRestAreas(const JsonReader& root, SceneLayout::RestAreas& areas);
    static void ReadPoints(const JsonReader& root, SceneLayout::Points& points);
    static void ReadNav(const JsonReader& root, SceneLayout::Nav& nav);
    static void ReadTemplates(const JsonReader& root, SceneLayout::Templates& templates);
    static void ReadSolarCells(const JsonReader& root, SceneLayout::SolarCells& solar);
};

}  // namespace tw
