#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "platform/scene/Scene.h"

namespace tw {
namespace {

struct World {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
    Vec3 point;
    Vec3 inverse;
    bool operator==(const World& other) const { return IdenticalBits(*this, other); }
};

World Read(const Transform& t) {
    return {t.Position(), t.Rotation(), t.LossyScale(), t.TransformPoint(Vec3(1, 2, 3)),
            t.InverseTransformPoint(Vec3(-4, 5, 6))};
}

// A fresh copy of t's chain of parents, none of whose values was read yet.
Transform& Twin(Scene& scene, const Transform& t) {
    GameObject* parent = t.Parent() != nullptr ? &Twin(scene, *t.Parent()).gameObject() : nullptr;
    Transform& copy = scene.CreateObject("twin", parent).transform();
    copy.SetLocalPosition(t.localPosition());
    copy.SetLocalRotation(t.localRotation());
    copy.SetLocalScale(t.localScale());
    return copy;
}

struct Chain {
    Transform& top;
    Transform& middle;
    Transform& leaf;
    Transform& other;
};

// World values read before a change are never served after it: each case
// reads the leaf, changes something up or down its chain, and compares the
// leaf with a twin built afresh, bit for bit (so a -0 is not a 0).
TEST(TransformTest, WorldValuesFollowEveryChangeOfTheChain) {
    struct Case {
        const char* what;
        std::function<void(Chain&)> change;
    };
    const Case cases[] = {
        {"top moves", [](Chain& c) { c.top.SetLocalPosition(Vec3(3, 0, -1)); }},
        {"middle turns", [](Chain& c) { c.middle.Rotate(Vec3(0, 30, 10)); }},
        {"middle scales", [](Chain& c) { c.middle.SetLocalScale(Vec3(2, 1, 0.5f)); }},
        {"leaf placed in the world", [](Chain& c) { c.leaf.SetPosition(Vec3(7, 1, 2)); }},
        {"leaf turned in the world", [](Chain& c) { c.leaf.LookAt(Vec3(0, 0, 9), true); }},
        {"leaf moves to another parent", [](Chain& c) { c.leaf.SetParent(&c.other, false); }},
        {"middle leaves, keeping its pose", [](Chain& c) { c.middle.SetParent(nullptr); }},
        {"middle leaves, keeping its locals", [](Chain& c) { c.middle.SetParent(nullptr, false); }},
        {"a value set again, then the top moves",
         [](Chain& c) {
             c.middle.SetLocalPosition(c.middle.localPosition());
             (void)Read(c.leaf);
             c.top.SetLocalPosition(Vec3(3, 0, -1));
         }},
        {"the new parent moves",
         [](Chain& c) {
             c.leaf.SetParent(&c.other);
             (void)Read(c.leaf);
             c.other.SetLocalRotation(EulerDegrees(Vec3(0, -45, 0)));
         }},
    };
    for (const Case& c : cases) {
        Scene scene;
        Transform& top = scene.CreateObject("top").transform();
        Transform& middle = scene.CreateObject("middle", &top.gameObject()).transform();
        Transform& leaf = scene.CreateObject("leaf", &middle.gameObject()).transform();
        Transform& other = scene.CreateObject("other").transform();
        top.SetLocalPosition(Vec3(10, 0, 0));
        top.SetLocalRotation(EulerDegrees(Vec3(0, 90, 0)));
        middle.SetLocalPosition(Vec3(0, 1, 2));
        middle.SetLocalScale(Vec3(1.5f));
        leaf.SetLocalPosition(Vec3(0.5f, 0, 1));
        other.SetLocalPosition(Vec3(-3, 0, 4));
        other.SetLocalScale(Vec3(0.5f, 2, 1));
        Chain chain{top, middle, leaf, other};
        (void)Read(leaf);
        (void)Read(other);
        c.change(chain);
        EXPECT_EQ(Read(leaf), Read(Twin(scene, leaf))) << c.what;
    }
}

// A setter skips a value it already holds only when every bit is the same.
TEST(TransformTest, ANegativeZeroIsAChange) {
    Scene scene;
    Transform& t = scene.CreateObject("t").transform();
    (void)t.Position();
    t.SetLocalPosition(Vec3(-0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(std::signbit(t.localPosition().x));
    EXPECT_TRUE(std::signbit(t.Position().x));
}

}  // namespace
}  // namespace tw
