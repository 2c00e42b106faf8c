// The contacts the world reports, frame by frame, against an all-pairs search
// of the same shapes: whatever moves (small steps, jumps, turns and scalings
// of their own, turning parents, new parents, stepping off parents, colliders
// switched off and on), nobody is told of a contact that is not there, and
// every contact there is told. Objects that listen for stays (some from the
// start, some from half-way) get one for each contact that goes on, moving or
// not, and no other.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Pose.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/WorldShape.h"
#include "platform/scene/Scene.h"

namespace tw {
namespace {

using Contacts = std::set<std::pair<std::string, std::string>>;  // (told, other)

class ContactBook : public Component {
public:
    explicit ContactBook(Contacts& book) : book_(book) {}
    void OnTriggerEnter(Collider& other) override {
        EXPECT_TRUE(book_.insert({gameObject().name, other.gameObject().name}).second);
    }
    void OnTriggerExit(Collider& other) override {
        EXPECT_EQ(book_.erase({gameObject().name, other.gameObject().name}), 1u);
    }

private:
    Contacts& book_;
};

class StayBook : public Component {
public:
    explicit StayBook(Contacts& stays) : stays_(stays) {}
    void OnTriggerStay(Collider& other) override {
        EXPECT_TRUE(stays_.insert({gameObject().name, other.gameObject().name}).second);
    }

private:
    Contacts& stays_;
};

// The contacts of `before` still in `book`, as told to the objects that listen.
Contacts GoingOn(const Contacts& before, const Contacts& book,
                 const std::set<std::string>& listening) {
    Contacts going;
    for (const auto& e : before) {
        if (book.contains(e) && listening.contains(e.first)) going.insert(e);
    }
    return going;
}

std::string Named(std::string prefix, int i) {
    prefix += std::to_string(i);
    return prefix;
}

Contacts AllPairs(const std::vector<Collider*>& colliders) {
    Contacts found;
    for (Collider* a : colliders) {
        for (Collider* b : colliders) {
            if (a == b || !a->IsActiveAndEnabled() || !b->IsActiveAndEnabled()) continue;
            if (!a->isTrigger && !b->isTrigger) continue;
            const WorldShape sa = WorldShape::From(a->Shape(), Pose::Of(a->transform()));
            const WorldShape sb = WorldShape::From(b->Shape(), Pose::Of(b->transform()));
            if (sa.Overlaps(sb)) found.insert({a->gameObject().name, b->gameObject().name});
        }
    }
    return found;
}

struct Case {
    const char* what;
    float step;      // longest move of a walker in a frame
    float jumpRate;  // share of moves that jump anywhere
};

TEST(ContactOracleTest, ReportedContactsAreThoseAnAllPairsSearchFinds) {
    const Case cases[] = {
        {"creeping", 0.02f, 0.0f},
        {"walking", 0.1f, 0.01f},
        {"running and jumping", 0.8f, 0.1f},
    };
    for (const Case& c : cases) {
        Contacts book;
        Contacts stays;
        std::set<std::string> listening;
        Scene scene;
        Random random(7);
        std::vector<Collider*> colliders;
        std::vector<GameObject*> carriers;
        const auto place = [&](GameObject& o) {
            o.transform().SetLocalPosition(Vec3(random.Range(-6.0f, 6.0f), random.Range(0.0f, 1.0f),
                                                random.Range(-6.0f, 6.0f)));
        };
        for (int i = 0; i < 3; ++i) {
            carriers.push_back(&scene.CreateObject(Named("carrier", i)));
            place(*carriers.back());
        }
        for (int i = 0; i < 24; ++i) {
            GameObject* parent =
                i % 4 == 0 ? carriers[static_cast<std::size_t>(i / 4 % 3)] : nullptr;
            GameObject& o = scene.CreateObject(Named("o", i), parent);
            place(o);
            Collider* collider;
            if (i % 3 == 0) {
                auto& box = o.AddComponent<BoxCollider>();
                box.size = Vec3(random.Range(0.5f, 3.0f), 1.0f, random.Range(0.5f, 3.0f));
                collider = &box;
            } else {
                auto& ball = o.AddComponent<SphereCollider>();
                ball.radius = random.Range(0.2f, 0.8f);
                collider = &ball;
            }
            // Off-centre shapes: their world centre turns with the object.
            if (i % 5 == 1) collider->center = Vec3(0.4f, 0.0f, -0.3f);
            collider->isTrigger = i % 2 == 0;
            collider->isStatic = i % 8 == 6;  // kept: static colliders never move below
            o.AddComponent<ContactBook>(book);
            colliders.push_back(collider);
        }
        const auto listen = [&](GameObject& o) {
            if (listening.insert(o.name).second) o.AddComponent<StayBook>(stays);
        };
        for (std::size_t i = 1; i < colliders.size(); i += 3) listen(colliders[i]->gameObject());
        for (int frame = 0; frame < 600; ++frame) {
            if (frame == 300) {
                for (std::size_t i = 0; i < colliders.size(); i += 5) {
                    listen(colliders[i]->gameObject());
                }
            }
            for (std::size_t i = 0; i < colliders.size(); ++i) {
                Collider& collider = *colliders[i];
                Transform& t = collider.transform();
                if (collider.isStatic || random.Value() < 0.3f) continue;
                const float what = random.Value();
                if (what < c.jumpRate) {
                    place(t.gameObject());
                } else if (what < c.jumpRate + 0.02f) {
                    t.Rotate(Vec3(0, random.Range(-40.0f, 40.0f), 0));
                } else if (what < c.jumpRate + 0.03f) {
                    t.SetLocalScale(Vec3(random.Range(0.6f, 1.4f)));
                } else {
                    const Vec3 step(random.Range(-c.step, c.step), 0.0f,
                                    random.Range(-c.step, c.step));
                    t.SetLocalPosition(t.localPosition() + step);
                }
            }
            for (GameObject* carrier : carriers) carrier->transform().Rotate(Vec3(0, 3, 0));
            if (frame % 50 == 10) {
                GameObject& o =
                    colliders[static_cast<std::size_t>(random.Range(0, 24))]->gameObject();
                if (!o.GetComponent<Collider>()->isStatic) {  // half of them keep their pose
                    o.transform().SetParent(
                        &carriers[static_cast<std::size_t>(frame / 50 % 3)]->transform(),
                        frame % 100 == 10);
                }
            }
            if (frame % 50 == 35) {  // one on a carrier steps off, keeping its pose
                const auto carried = std::find_if(colliders.begin(), colliders.end(), [](auto* o) {
                    return o->transform().Parent() != nullptr;
                });
                if (carried != colliders.end()) (*carried)->transform().SetParent(nullptr);
            }
            if (frame % 40 == 20) {
                Collider& off = *colliders[static_cast<std::size_t>(random.Range(0, 24))];
                off.SetEnabled(!off.enabled());
                // The side that leaves is told nothing more.
                std::erase_if(book,
                              [&](const auto& e) { return e.first == off.gameObject().name; });
            }
            const Contacts before = book;
            stays.clear();
            scene.Step(1.0f / 60.0f);
            ASSERT_EQ(book, AllPairs(colliders)) << c.what << ", frame " << frame;
            ASSERT_EQ(stays, GoingOn(before, book, listening)) << c.what << ", frame " << frame;
        }
    }
}

}  // namespace
}  // namespace tw
