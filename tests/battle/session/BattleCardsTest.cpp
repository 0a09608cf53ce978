/*
 * Puts the battle's card pool, its weighted draws, the card window and the paid rerolls through
 * booted battles. Tests of the generator use Draw and Take, which go straight to the services, so
 * no window has to be on screen; tests of the window use StartBattle, Offer and Choose, which read
 * and tap what is shown. Both rest on the tables that SessionTest fills before each test. There
 * -1, -2 and -3 hire champions 1, 2 and 3, cards 11, 12 and 19 belong to champion 1, and 21 and 22
 * to champion 2.
 */
#include "battle/session/SessionTest.h"
#include "battle/session/cards/BattleCardService.h"
#include "battle/session/cards/BattleCardsApplier.h"
#include "battle/session/cards/EvolveData.h"
#include "battle/session/cards/IBattleCardsGenerator.h"
#include "battle/session/cards/IBattleCardsWindowService.h"
#include "battle/session/skills/BattleSkillsConfig.h"
#include "data/resources/ResourceService.h"
#include "meta/collection/castle/CastleService.h"
#include "meta/collection/slots/SlotsConfig.h"
#include "playtest/driver/Battles.h"
#include "playtest/driver/Windows.h"
#include "services/progress/PlayerProgress.h"
#include "support/Tables.h"
#include "ui/tutorial/TutorialService.h"
#include "ui/tutorial/TutorialsConfig.h"

#include <gmock/gmock.h>

namespace tests {
namespace {

using namespace battle;
using data::ResourceType;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

class BattleCardsTest : public SessionTest {
protected:
    static IBattleCardsGenerator& Generator() { return Get<IBattleCardsGenerator>(); }
    static int Amount(ResourceType type) { return Get<data::ResourceService>().GetAmount(type); }

    // Keeps the order of the cards, so ElementsAre on the result checks the order of a pool or an
    // offer too.
    static std::vector<int> Ids(const BattleCardList& cards) {
        std::vector<int> ids;
        for (const BattleCard& card : cards)
            ids.push_back(card->Id);
        return ids;
    }

    static std::vector<int> Pool() { return Ids(Generator().CardPool()); }

    /// Opens every reroll: a cube first, an advert every two hours, then ten gems. The player holds what is given.
    void OfferRerolls(int noAdsDays, int cubes, int gems) {
        SetConstants({{"battle_reroll_button_unlock", ""},
                      {"battle_ad_reroll_button_unlock", ""},
                      {"reroll_price_main", "RerollCube:1"},
                      {"reroll_price_reserve", "Gem:10"},
                      {"reroll_ad_hours_cooldown", "2"}});
        Progress().Ads.AddNoAds(noAdsDays, Time::UtcNow());
        // AddResource takes a difference, so subtracting the present amount makes the balance
        // exactly what was asked for. With 50 gems held and 15 wanted it adds -35.
        for (const auto& [type, amount] : {std::pair(ResourceType::RerollCube, cubes), {ResourceType::Gem, gems}})
            Get<data::ResourceService>().AddResource(type, amount - Amount(type), services::SaveReason::Reroll);
    }

    /// The first offer of a choice.
    static std::vector<int> Draw(int count) {
        // Without this the draw would count as a reroll of the offer before it, to which the rule
        // of hire-only draws does not apply.
        Generator().ResetRepeatedDrawCount();
        return Ids(Generator().DrawCards(count));
    }

    /// Takes a card of the pool, whether or not it is on offer.
    static void Take(int cardId) {
        // The distance from the start of the pool turns the search into an index. For an id that
        // is not in the pool it equals the size, and at() throws. The handle is copied, so it
        // outlives the removal of the card from the pool.
        const BattleCard card = Generator().CardPool().at(
            std::ranges::find(Generator().CardPool(), cardId, &BattleCardData::Id) - Generator().CardPool().begin());
        // No window does the work here, so both halves of a pick are made by hand: the effect on
        // the battle, then the change of the pool.
        Get<BattleCardsApplier>().ApplyCard(*card);
        Generator().ProcessSelectedCard(card);
    }

    // The requests pile up and are answered one window after another, so a test can ask for more
    // choices than the pool has cards.
    void RequestChoices(int count) {
        for (int i = 0; i < count; ++i)
            Get<IBattleCardsWindowService>().Show();
        WaitFor("BattleCardsWindow");
    }
};

TEST_F(BattleCardsTest, HiringBringsAChampionsCardsAndTheLastSlotEndsHiring) {
    // With levels below 9 this leaves two champion slots open, so the second hire is the last one
    // possible.
    FillTable(Get<meta::SlotsConfig>(), R"(
        ChampionBattle | 0 |
        ChampionBattle | 1 |
        ChampionBattle | 2 | MinBattleLevel:9
        ChampionBattle | 3 | MinBattleLevel:9
        ChampionBattle | 4 | MinBattleLevel:9
        Turret | 0 |
        Turret | 1 |)");
    playtest::StartBattle(ThePlayer, 3);
    EXPECT_THAT(Pool(), ElementsAre(-1, -2, -3));

    Take(-1);
    EXPECT_THAT(Pool(), ElementsAre(-2, -3, 11)) << "neither the epic card nor one with an unknown buff";
    Take(-2);
    // Both open slots are taken now. The hire of champion 3 leaves the pool, and the two cards of
    // champion 2 come in.
    EXPECT_THAT(Pool(), ElementsAre(11, 21, 22));

    // Card 11 may be applied four times, after which it leaves the pool.
    for (int i = 0; i < 4; ++i)
        Take(11);
    EXPECT_THAT(Pool(), ElementsAre(21, 22));
    // The hire counts as a card too: 1 + 4 = 5.
    EXPECT_EQ(Champion(1).CardsAppliedAmount(), 5);
    // The uses are counted down on the pool's own card. The table must keep its 4, or the next
    // battle would start with a spent card.
    EXPECT_EQ(Get<BattleCardsConfig>()[11].ApplyTimes, 4);
    // A draw that asks for more than the pool holds returns what there is.
    EXPECT_THAT(Draw(3), UnorderedElementsAre(21, 22));
}

TEST_F(BattleCardsTest, ADrawFavoursTheLeastServedChampionAndAvoidsTheLastOffer) {
    // The first scale divides a card's weight once for each card its champion has had, the second
    // multiplies the weight of an evolve card. Champion 1 has had one card, its hire, so 11 weighs
    // 3 / 2. Champion 2 has had three, so its cards weigh 1 / 2^3 = 1/8.
    SetConstants({{"battle_cards_draw_weight_scale", "2"}, {"evolve_battle_card_weight_scale", "3"}});
    playtest::StartBattle(ThePlayer, 3);
    for (const int card : {-1, -2, -3, 21, 21})
        Take(card);

    // Card 11 weighs 3/2, and 21 and 22 weigh 1/8 each. Drawing them all leaves none of them out the next time.
    int firsts = 0;
    for (int i = 0; i < 700; ++i)
        firsts += Draw(3).at(0) == 11;
    // Card 11 comes first with a chance of 1.5 / (1.5 + 0.125 + 0.125) = 6/7, which is 600 of 700.
    // The standard deviation is about 9, so 35 leaves room for chance.
    EXPECT_NEAR(firsts, 600, 35);

    // By weight alone card 11 would follow itself six times in seven. The exchange hands back the
    // former offer and stores the new one for the next round.
    for (int last = Draw(1).at(0), i = 0; i < 20; ++i) {
        const int next = Draw(1).at(0);
        EXPECT_NE(next, std::exchange(last, next));
    }
}

TEST_F(BattleCardsTest, AHireOnlyDrawFillsUpWithOtherCardsAndKeepsGuaranteedOnesWaiting) {
    SetConstants({{"battle_cards_only_hire_champ_draws", "1:1:1"}});
    playtest::StartBattle(ThePlayer, 3);
    Take(-2);
    Generator().AddGuaranteedCard(Get<BattleCardsConfig>()[19].Copy());

    // The pool is -1, -3, 21 and 22. The two hires go first, and one place is left for a card of
    // champion 2. The guaranteed 19 has to wait although it was added before the draw.
    EXPECT_THAT(Draw(3), UnorderedElementsAre(-1, -3, ::testing::AnyOf(21, 22)));
    EXPECT_EQ(Generator().DrawCards(3).at(0)->Id, 19) << "a reroll is free of the rule";
}

TEST_F(BattleCardsTest, SkillsAndTheHealJoinThePoolOnceWhenTheyAreDue) {
    // The rows differ in id, name and the ninth column, 2 against 0. Skill 1 brings the card -1001
    // below, while skill 2 brings none.
    FillTable(Get<BattleSkillsConfig>(), R"(
        1 | A | Meteor | Meteor | castle_heal | battle_points | Common | 2 | 2 | Damage
        2 | B | Meteor | Meteor | castle_heal | battle_points | Common | 2 | 0 | Damage)");
    Progress().BattleSkills.PlaceUnitInSlot(0, 1);
    Progress().BattleSkills.PlaceUnitInSlot(1, 2);
    SetConstants({{"battle_skill_heal_min_cards_draw", "1"}});
    playtest::StartBattle(ThePlayer, 3);

    Take(-3);
    // Nine is more than the pool ever holds here, so each draw shows the whole pool.
    EXPECT_THAT(Draw(9), UnorderedElementsAre(-1, -2)) << "the castle is whole";
    Take(-1);
    Get<meta::CastleService>().ShowCurrentHp(1);
    EXPECT_THAT(Draw(9), UnorderedElementsAre(-2, 11, -1001, 1));
    Take(1);
    // The heal, card 1, has a single use and does not return, though nothing has healed the castle
    // through the window.
    EXPECT_THAT(Draw(9), UnorderedElementsAre(-2, 11, -1001));
}

TEST_F(BattleCardsTest, TheTutorialsOrderStartsAfreshAndFillsItsGaps) {
    // The lesson starts on Begin, and nothing here sends Never, so it stays active while the order
    // of the first cards is checked.
    FillTable(Get<ui::TutorialsConfig>(), "Lesson_1 | Begin | Never | | | | | | | | | | | | | | |");
    Get<ui::TutorialService>().Init();
    ui::TutorialService::SendTrigger("Begin");
    SetConstants({{"battle_cards_initial_pool", "-3,77,-1,-2"}});
    playtest::StartBattle(ThePlayer, 1);

    // The first three ids are -3, 77 and -1. No card has the id 77, so its place goes to -2, the
    // one card not yet in the offer.
    EXPECT_THAT(Draw(3), ElementsAre(-3, -2, -1));
    Generator().InitCardPool();
    EXPECT_THAT(Draw(3), ElementsAre(-3, -2, -1));
    // The draw before used up three ids of the order. What remains is -2, and the offer is not
    // filled up to four.
    EXPECT_THAT(Draw(4), ElementsAre(-2)) << "the one id left";
    EXPECT_THAT(Draw(2), ::testing::SizeIs(2)) << "drawn by weight once the order is spent";
}

TEST_F(BattleCardsTest, ThreeEvolveCardsBringTheEpicCardAndAnEmptyPoolResumesTheBattle) {
    // With champion 1 alone in the collection's slots the pool runs dry after a few picks.
    Progress().Champions.ClearSlot(1);
    Progress().Champions.ClearSlot(2);
    StartBattle(3);
    Choose(-1);

    RequestChoices(9);
    EXPECT_TRUE(ThePlayer.Sees("Lvl 1"));
    for (int i = 0; i < 3; ++i)
        Choose(11);
    WaitFor("UnlockEpicCardWindow");
    // The text follows the order of the card's buffs: damage 0.15 reads as +15%, then reload -0.1
    // as -10%.
    EXPECT_THAT(Get<BattleCardService>().GetSkillInfo(Get<BattleCardsConfig>()[19]),
                ::testing::ContainsRegex("\\+15%.*-10%"));
    ThePlayer.Tap("OkButton");

    WaitFor("BattleCardsWindow");
    EXPECT_THAT(Offer(), ElementsAre(19, 11));
    Choose(19);
    EXPECT_TRUE(Champion(1).EvolveValue().IsEvolvedCardPicked);
    Choose(11);
    // The fourth use of card 11 comes after the epic card was picked and no longer raises the
    // value.
    EXPECT_EQ(Champion(1).EvolveValue().Value, 3);

    // Five of the nine requests were answered. Cards 11 and 19 are both used up, so the other four
    // must lapse, or the battle would stand still before an empty choice.
    EXPECT_EQ(playtest::TopWindowName(), "BattleWindow");
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.3f);
}

TEST_F(BattleCardsTest, ARerollCostsTheMainPriceThenAnAdvertThenTheReserve) {
    OfferRerolls(1, 1, 15);
    StartBattle(3);

    // Reports the cubes left, whether an advert was ever used, and the gems left, which together
    // tell what the tap was paid with.
    const auto reroll = [&] {
        ThePlayer.Tap("RerollButton");
        return std::tuple(Amount(ResourceType::RerollCube), Progress().Battles.LastBattleAd() != DateTime(),
                          Amount(ResourceType::Gem));
    };
    EXPECT_EQ(reroll(), std::tuple(0, false, 15));
    EXPECT_EQ(reroll(), std::tuple(0, true, 15));
    EXPECT_EQ(reroll(), std::tuple(0, true, 5));
    const std::vector<int> offer = Offer();
    // Five gems do not cover the price of ten, so the tap changes neither the balance nor the
    // offer.
    EXPECT_EQ(reroll(), std::tuple(0, true, 5));
    EXPECT_EQ(Offer(), offer);

    Choose(-1);
    EXPECT_GT(Time::TimeScale(), 0) << "rerolls ask for no further choices";
}

TEST_F(BattleCardsTest, AfterTheClockGoesBackTheAdvertComesBackOneCooldownLater) {
    OfferRerolls(400, 0, 100);
    StartBattle(3);
    // There are no cubes at first, so a result of 0 means that the advert paid and 10 that the
    // reserve did.
    const auto rerollCostsGems = [&] {
        const int gems = Amount(ResourceType::Gem);
        ThePlayer.Tap("RerollButton");
        return gems - Amount(ResourceType::Gem);
    };

    EXPECT_EQ(rerollCostsGems(), 0);
    // The last advert now lies a year in the future. Measured from it, the next one would be a
    // year and two hours away, but it has to return after 2.1 hours.
    CheatHours(-365 * 24);
    EXPECT_EQ(rerollCostsGems(), 10);
    SleepHours(2.1);
    EXPECT_EQ(rerollCostsGems(), 0);
    EXPECT_EQ(rerollCostsGems(), 10);

    // Set back while the main price can still be paid, the cooldown runs from the move all the same.
    SleepHours(2.1);
    EXPECT_EQ(rerollCostsGems(), 0);
    Get<data::ResourceService>().AddResource(ResourceType::RerollCube, 2, services::SaveReason::Reroll);
    CheatHours(-365 * 24);
    // The two cubes pay for this reroll and the next, so the advert is not used between the move
    // of the clock and the last check.
    ThePlayer.Tap("RerollButton");
    SleepHours(2.1);
    ThePlayer.Tap("RerollButton");
    EXPECT_EQ(Amount(ResourceType::RerollCube), 0);
    EXPECT_EQ(rerollCostsGems(), 0);
}

TEST_F(BattleCardsTest, TheEndOfTheBattleCutsShortAnOpeningOrAChoice) {
    StartBattle(3);
    // Choose would wait a second after the tap. Here the battle ends while the tapped card is
    // still being dealt with.
    ThePlayer.Tap("Card1");
    EndBattle(BattleResult::Cancel);
    WaitForMenu();
    EXPECT_EQ(Game().GetEntities().Count(), 0);

    StartBattle(3);
    Choose(-1);
    Get<IBattleCardsWindowService>().Show();
    EndBattle(BattleResult::Cancel);
    WaitForMenu();
    EXPECT_TRUE(ThePlayer.Find("BattleCardsWindow").empty());
    // A choice holds time at 0, so the cut must also give the clock its normal speed back.
    EXPECT_EQ(Time::TimeScale(), 1);
}

} // namespace

} // namespace tests
