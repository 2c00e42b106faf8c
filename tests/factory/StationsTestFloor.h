#pragma once
// The worker tests' floor with working stations: a producer, booth or rest
// area is switched on by the test that needs it (it starts on the next frame)
// and gets stands, rings and icons. Workers are made directly in the state
// the station expects, standing where the test puts them.
#include <memory>

#include "F_WorkerTestFloor.h"
#include "factory/StandController.h"
#include "platform/services/MemorySaveStore.h"
#include "platform/services/Services.h"
#include "state/D_Con.h"

namespace tw {

class StationsFloor : public WorkerFloor {
protected:
    StationsFloor() { Services::Get().store = &store; }
    ~StationsFloor() override { Services::Get().store = nullptr; }

    // Producer p with a stand, ring and express icon per line, switched on.
    F_Producer& StartProducer(int p) {
        F_Producer& producer = *producers[p];
        for (int k = 0; k < 4; ++k) {
            GameObject& stand = scene.CreateObject("Stand");
            producer.stands[k] = stand.AddComponent<StandController>();
            producer.progress_circle[k] = scene.CreateObject("Ring");
            producer.icon_express[k] = scene.CreateObject("Express");
            producer.icon_express[k]->SetActive(false);
        }
        producer.SetEnabled(true);
        return producer;
    }

    // A booth of either kind with its ring, icon and meshes, switched on.
    template <class Booth>
    Booth& StartBooth(Booth& booth) {
        booth.progress_circle = scene.CreateObject("Ring");
        booth.icon_express = scene.CreateObject("Express");
        booth.mesh_closed = scene.CreateObject("Closed");
        booth.mesh_cash = scene.CreateObject("Cash");
        booth.mesh_cash->SetActive(false);
        booth.SetEnabled(true);
        return booth;
    }

    // Rest area r with rings and machine models, switched on.
    F_RestArea_0& StartRestArea(int r) {
        F_RestArea_0& area = *restAreas[r];
        for (int m = 0; m < 4; ++m) {
            area.progress_circle[m] = scene.CreateObject("Ring");
            area.vendingMachines[m] = scene.CreateObject("Machine");
        }
        area.objects = scene.CreateObject("Furniture");
        area.sprite_add = scene.CreateObject("BuyMarker");
        area.SetEnabled(true);
        return area;
    }

    // A worker of `state`, standing (body included) at `at`; it starts next frame.
    F_Worker& WorkerAt(Vec3 at, CurrentState state) {
        F_Worker& worker = SpawnWorker(at);
        worker.currentState = state;
        return worker;
    }

    // A worker queued at global line g, at `offset` from the line's work spot.
    F_Worker& QueuedWorker(int globalLine, Vec3 offset = Vec3(0.0f)) {
        F_Worker& worker = WorkerAt(LineHead(globalLine) + offset, CurrentState::gotoProduction);
        worker.SetProducer(globalLine / 4);
        producers[globalLine / 4]->AddWorker(worker, globalLine);
        return worker;
    }

    // Steps frame by frame until `done` holds; the number of frames taken, or
    // -1 after `limit` frames.
    template <class Pred>
    int FramesUntil(Pred done, int limit) {
        for (int frames = 0; frames <= limit; ++frames) {
            if (done()) return frames;
            scene.Step(kFrame);
        }
        return -1;
    }

    MemorySaveStore store;
    D_Con& d_con = scene.CreateObject("D_Con").AddComponent<D_Con>();
};

}  // namespace tw
