#pragma once
// What the nine stand kinds share: taking a car body that enters the stand's
// volume and letting it go when its part is fitted.
//
// A stand of producer p takes only a body that has passed p producers, and
// only while it holds none; each kind adds its own condition (AcceptsBody)
// and starts its own cycle (BeginCycle). While a body is held the
// dispatcher's load of the line is real + pre; from the finish until the next
// body it is kLineClosed, so no worker is sent to a line without a body.
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

class CarProd_Controller;
class DataBase;
class F_Producer;
class StandController;

class StandKind : public Component {
public:
    static constexpr int kLineClosed = 999;

    Ref<DataBase> dataBase;
    int line_idx = 0;  // global line: producer × 4 + line
    int stage = 0;     // 0 = free
    Ref<CarProd_Controller> carProd;
    Ref<StandController> standC;
    float speedMultiplier = 1.0f;
    int prodLvl = 0;  // the producer index, also the kind

    // Fits nothing more: the body goes on with lvl + 1 and the producer's value.
    virtual void CheckFinish();

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

protected:
    virtual bool AcceptsBody(const CarProd_Controller& body) const = 0;
    virtual void BeginCycle(CarProd_Controller& body) = 0;
    DataBase* Db();
    F_Producer* Producer();

private:
    void Accept(CarProd_Controller& body);
};

}  // namespace tw
