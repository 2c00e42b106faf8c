/*
 * Checks how the end of the line turns a body into money: the sale is announced at once, the
 * payment and the building's clip follow, then the body goes, and a label shows the amount for a
 * while. Most tests hand a body to the seller's contact handler and then run short spans to land
 * on either side of each delay. One test lets a body ride in on the belt instead.
 */
#include "CarProdTestFloor.h"
#include "factory/CarProd_Seller.h"
#include "factory/StandController.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipSet.h"
#include "platform/ui/UiLabel.h"

namespace tw {
namespace {

// A seller at the origin with its own short belt, its building and fan, and
// three value labels, the first already busy with an earlier sale.
class SellerTest : public CarProdFloor {
protected:
    SellerTest() {
        const auto clips = ClipSet::Load(DataPath("anim/car_prod_seller.json"));
        GameObject& object = scene.CreateObject("CarProdSeller");
        Volume(object, Layout().seller.triggerHalfExtents, Layout().seller.triggerCentre);
        // The belt is a child of the seller and ends at the seller's own x, running from 0.8 down
        // to 0.
        belt = &Belt(0.8f, 0.0f, &object);
        seller = &object.AddComponent<CarProd_Seller>();
        seller->mesh = Point("SellerMesh", Vec3(0.0f), &object);
        seller->mesh->AddComponent<Animator>(clips);
        seller->fan = Point("SellerFan", Vec3(0.0f, 2.2f, 0.0f), &object);
        for (int i = 0; i < 3; ++i) {
            GameObject& label = Point("ValueLabel", Vec3(0.0f, 2.0f, 0.0f), &object);
            label.SetActive(i == 0);
            seller->texts_value.push_back(label.AddComponent<UiLabel>());
            label.AddComponent<Animator>(clips);
        }
        CarProd_Seller::sellProd.Subscribe(this, [this] { ++sales; });
        // This frame counts as run time for the fan, which has already turned once when a test
        // begins.
        Frame();
    }
    // The event is static and outlives the fixture. A subscription left behind would call into a
    // destroyed test at the next sale.
    ~SellerTest() override { CarProd_Seller::sellProd.Unsubscribe(this); }

    // The body is placed at x 20, clear of the seller's volume and belt, so the direct call is its
    // only contact and the sale starts at a known moment.
    CarProd_Controller& Sold(double value) {
        CarProd_Controller& body = Body(Vec3(20.0f, 0.6f, 0.0f), 9);
        body.value = value;
        seller->OnTriggerEnter(ContactOf(body.gameObject()));
        return body;
    }

    bool Shown(int label) const {
        return seller->texts_value[static_cast<std::size_t>(label)]->gameObject().activeSelf();
    }

    CarProd_Seller* seller = nullptr;
    Conveyor_Controller* belt = nullptr;
    int sales = 0;
};

TEST(CarProd_Seller, LabelShowsThePlusSignAndTheShortAmount) {
    EXPECT_EQ(CarProd_Seller::ValueText(1234567), "+1.23 M");
    EXPECT_EQ(CarProd_Seller::ValueText(0), "+0");
}

TEST_F(SellerTest, PaysAfterAFifthOfASecondAndRemovesTheBodyAQuarterSecondAfterItCame) {
    const double before = db.money;
    CarProd_Controller& body = Sold(500.0);
    Ref<GameObject> sold(body.gameObject());
    EXPECT_EQ(sales, 1);
    const Animator& building = *seller->mesh->GetComponent<Animator>();
    // Whole frames put the three looks at about 0.183, 0.233 and 0.283 s, so payment falls between
    // the first two and removal between the last two.
    Run(0.18f);
    EXPECT_DOUBLE_EQ(db.money, before);
    EXPECT_EQ(building.CurrentState(), "");
    Run(0.04f);
    EXPECT_DOUBLE_EQ(db.money, before + 500.0);
    EXPECT_EQ(building.CurrentState(), "car_sold");
    EXPECT_TRUE(sold);
    Run(0.04f);
    EXPECT_FALSE(sold);
}

TEST_F(SellerTest, ASaleTakesTheFirstHiddenLabelAndHidesItAgainAfterOnePointTwoSeconds) {
    Sold(1234567.0);
    EXPECT_TRUE(Shown(1));
    EXPECT_FALSE(Shown(2));
    EXPECT_EQ(seller->texts_value[1]->text, "+1.23 M");
    EXPECT_EQ(seller->texts_value[1]->gameObject().GetComponent<Animator>()->CurrentState(),
              "MoneyBurst");
    Run(0.5f);
    Sold(7.0);
    EXPECT_TRUE(Shown(2));
    EXPECT_EQ(seller->texts_value[2]->text, "+7");
    Run(0.68f);
    EXPECT_TRUE(Shown(1));
    Run(0.04f);  // 1.22 s after the first sale
    EXPECT_FALSE(Shown(1));
    EXPECT_TRUE(Shown(2));
    // The second sale came half a second after the first, so its label is due to hide about 1.7 s
    // into the test.
    Run(0.5f);
    EXPECT_FALSE(Shown(2));
    EXPECT_TRUE(Shown(0));  // never one of these sales'
}

TEST_F(SellerTest, TheSameBodyIsSoldOnce) {
    CarProd_Controller& body = Sold(40.0);
    // The sold body still exists here, as it is removed only later, so a repeated contact is
    // possible and must neither pay again nor take another label.
    seller->OnTriggerEnter(ContactOf(body.gameObject()));
    Run(0.3f);
    EXPECT_EQ(sales, 1);
    EXPECT_DOUBLE_EQ(db.money, 40.0);
    EXPECT_FALSE(Shown(2));
}

// Two labels are free and three sales are made. The values 1, 2 and 4 add up differently for every
// subset, so a total of 7 proves that each was paid once.
TEST_F(SellerTest, WithEveryLabelBusyTheSaleStillPaysAndRemovesTheBody) {
    Sold(1.0);
    Sold(2.0);
    CarProd_Controller& third = Sold(4.0);
    Ref<GameObject> sold(third.gameObject());
    Run(0.3f);
    EXPECT_DOUBLE_EQ(db.money, 7.0);
    EXPECT_FALSE(sold);
    EXPECT_EQ(sales, 3);
}

TEST_F(SellerTest, BodiesSoldCloseTogetherEachPayTheirOwnValue) {
    Sold(100.0);
    // The second sale arrives before the first has paid and replaces currentValue. Paying from
    // that field would give 2 in total; 101 shows that each payment keeps its own amount.
    Run(0.1f);
    Sold(1.0);
    Run(0.25f);
    EXPECT_DOUBLE_EQ(db.money, 101.0);
    EXPECT_DOUBLE_EQ(seller->currentValue, 1.0);
}

TEST_F(SellerTest, TheBodyStopsOnTheSellersBelt) {
    CarProd_Controller& body = Body(Vec3(0.7f, 0.6f, 0.0f), 9);
    body.value = 3.0;
    ASSERT_TRUE(RunUntil([&] { return sales == 1; }, 1.0f));
    EXPECT_TRUE(belt->targets.empty());
    const Vec3 at = body.transform().Position();
    // Kept under the quarter second after which the body is removed, since its position is read
    // again afterwards.
    Run(0.2f);
    EXPECT_EQ(body.transform().Position(), at);
}

TEST_F(SellerTest, TheFanTurnsFiveDegreesAFrame) {
    // Three frames and the one from set-up make four turns of 5 degrees, 20 in all. The absolute
    // value is taken because a quaternion and its negative are the same rotation.
    Run(3 * kFrame);
    const Quat turned = seller->fan->transform().localRotation();
    const Quat expected =
        glm::angleAxis(glm::radians(20.0f), Vec3(0, 0, 1));  // and the set-up frame
    EXPECT_NEAR(std::abs(glm::dot(turned, expected)), 1.0f, 1e-6f);
}

}  // namespace
}  // namespace tw
