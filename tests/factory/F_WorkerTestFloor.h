#pragma once
// A small hand-made floor for the worker and transporter tests: the database
// with the shipped economy, nine producers of four lines, five booths of each
// kind, four rest areas, the map controller's points, an office and the
// transporter with its templates. The walkable surface is left unbaked, so
// workers walk straight lines.
//
// Stations (producers, booths, rest areas) are disabled: they are plain data
// the worker reads and queues into, and do not run their own checks unless a
// test enables one.
//
// Layout (metres, every head faces +z): line k of producer p at (4p + k, 0, 20);
// entrance b at (-10 - 3b, 0, 0), departure b at (-30 - 3b, 0, 0); machine m of
// rest area r at (40 + 10r + m, 0, 60); idle point e of group g at
// (10g + 2e, 0, 50), the rest spot of group g at (10g, 0, 60).
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "factory/F_Departure.h"
#include "factory/F_Entrance.h"
#include "factory/F_Office.h"
#include "factory/F_Producer.h"
#include "factory/F_RestArea_0.h"
#include "factory/F_Transporter.h"
#include "factory/F_Worker.h"
#include "factory/MapController.h"
#include "parking/F_Car.h"
#include "platform/core/Paths.h"
#include "platform/nav/NavAgent.h"
#include "platform/scene/Scene.h"
#include "state/DataBase.h"

namespace tw {

class WorkerFloor : public ::testing::Test {
public:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr int kIdlePoints[4] = {2, 3, 2, 2};

    WorkerFloor() {
        MakeMap();
        MakeTransporter();
        for (int p = 0; p < 9; ++p) MakeProducer(p);
        for (int b = 0; b < 5; ++b) {
            entrances.push_back(&MakeBooth<F_Entrance>(Vec3(-10.0f - 3.0f * b, 0, 0), b));
            departures.push_back(&MakeBooth<F_Departure>(Vec3(-30.0f - 3.0f * b, 0, 0), b));
            db.entrances.emplace_back(*entrances.back());
            db.departures.emplace_back(*departures.back());
        }
        for (int r = 0; r < 4; ++r) MakeRestArea(r);
        office.buildedProducersInt = 1;
    }

    GameObject& Point(Vec3 at) {
        GameObject& point = scene.CreateObject("point");
        point.transform().SetLocalPosition(at);
        return point;
    }

    static Template WorkerTemplate() {
        return [](GameObject& root) {
            root.SetTag("worker");
            root.AddComponent<NavAgent>();
            root.AddComponent<F_Worker>();
            root.scene().CreateObject("body", &root).look = "worker";
        };
    }

    F_Worker& SpawnWorker(Vec3 at) {
        return *scene.Instantiate(WorkerTemplate(), "Worker", at).GetComponent<F_Worker>();
    }

    // A worker that has started (state gotoParkingStart unless changed).
    F_Worker& StartedWorker(Vec3 at) {
        F_Worker& worker = SpawnWorker(at);
        Run(kFrame);
        return worker;
    }

    void Run(float seconds) {
        const double until = scene.time().time + seconds - 1e-6;
        while (scene.time().time < until) scene.Step(kFrame);
    }

    // Steps until `done` holds (true) or `seconds` have passed (false).
    template <class Pred>
    bool RunUntil(Pred done, float seconds) {
        const double until = scene.time().time + seconds;
        while (!done()) {
            if (scene.time().time >= until) return false;
            scene.Step(kFrame);
        }
        return true;
    }

    static Vec3 Destination(const F_Worker& worker) { return worker.agent->destination(); }

    std::vector<F_Worker*> Workers() {
        std::vector<F_Worker*> found;
        for (GameObject* object : scene.FindWithTag("worker")) {
            found.push_back(object->GetComponent<F_Worker>());
        }
        return found;
    }

    Vec3 IdlePoint(int group, int element) const {
        return map.workers_idlepoint[group][element]->transform().Position();
    }

    Vec3 LineHead(int globalLine) const {
        return producers[globalLine / 4]->linesTransforms[globalLine % 4]->transform().Position();
    }

    void CloseAllLines() { db.workersInProdL.assign(36, 999); }

    Scene scene{SceneSettings{"WorkerFloor", 7}};
    DataBase& db = scene.CreateObject("DataBase")
                       .AddComponent<DataBase>(EconomyTables::Load(DataPath("economy.json")));
    MapController& map = scene.CreateObject("Map").AddComponent<MapController>();
    F_Office& office = scene.CreateObject("Office").AddComponent<F_Office>();
    F_Transporter& transporter = scene.CreateObject("Transporter").AddComponent<F_Transporter>();
    std::vector<F_Producer*> producers;
    std::vector<F_Entrance*> entrances;
    std::vector<F_Departure*> departures;
    std::vector<F_RestArea_0*> restAreas;

private:
    void MakeMap() {
        for (int g = 0; g < 4; ++g) {
            for (int e = 0; e < kIdlePoints[g]; ++e) {
                map.workers_idlepoint[g].emplace_back(Point(Vec3(10.0f * g + 2.0f * e, 0, 50)));
            }
            map.workers_staypoint[g].emplace_back(Point(Vec3(10.0f * g, 0, 60)));
        }
    }

    void MakeTransporter() {
        transporter.workerTemplate = WorkerTemplate();
        transporter.goldenWorkerTemplate = WorkerTemplate();
        transporter.parkingStartPoint = Point(Vec3(0, 0.5f, -10));
        transporter.exitsPoint = Point(Vec3(5, 0.5f, -10));
        transporter.parking_ground_exit = Point(Vec3(-5, 0, -20));
        transporter.parking_bonus_entry = Point(Vec3(0, 0, -30));
        transporter.parking_bonus_exit = Point(Vec3(5, 0, -30));
        transporter.spawnPos_gold = Point(Vec3(0, 0, 40));
        transporter.emojiTemplate_happy = [](GameObject& o) { o.look = "emoji_happy"; };
        transporter.emojiTemplate_sad = [](GameObject& o) { o.look = "emoji_sad"; };
        transporter.emojiTemplate_satisfied = [](GameObject& o) { o.look = "emoji_satisfied"; };
    }

    void MakeProducer(int p) {
        F_Producer& producer = scene.CreateObject("Producer").AddComponent<F_Producer>();
        producer.SetEnabled(false);
        producer.idx = p;
        for (int k = 0; k < 4; ++k) {
            producer.linesTransforms[k] = Point(Vec3(4.0f * p + k, 0, 20));
        }
        producers.push_back(&producer);
        db.producers.emplace_back(producer);
    }

    template <class Booth>
    Booth& MakeBooth(Vec3 head, int b) {
        Booth& booth = scene.CreateObject("Booth").AddComponent<Booth>();
        booth.SetEnabled(false);
        booth.idx = b;
        booth.lineTransform = Point(head);
        return booth;
    }

    void MakeRestArea(int r) {
        F_RestArea_0& area = scene.CreateObject("RestArea").AddComponent<F_RestArea_0>();
        area.SetEnabled(false);
        area.idx = r;
        for (int m = 0; m < 4; ++m) {
            area.linesTransforms[m] = Point(Vec3(40.0f + 10.0f * r + m, 0, 60));
        }
        restAreas.push_back(&area);
        db.rest_areas.emplace_back(area);
    }
};

}  // namespace tw
