/*
 * Commands that start battles, play them to a chosen point and apply cards directly. Most of them
 * lean on PlayBattle, which returns a report when the battle ends and nothing when it stops after
 * the requested number of cards. The commands that want the battle to go on therefore treat a
 * report as a failure.
 */
#include "playtest/Command.h"
#include "playtest/driver/Battles.h"
#include "playtest/driver/Windows.h"

namespace playtest {

namespace {

const Command StartBattleCommand("start-battle LEVEL", "enter any level from the menu, without the battle button",
                                 [](Session& game, Arguments& arguments) { StartBattle(game, arguments.Integer()); });

const Command PlayBattleCommand("play-battle [Win|Loose]",
                                "choose cards until the battle ends, print how it went, and check the result",
                                [](Session& game, Arguments& arguments) {
                                    // Without a limit on cards PlayBattle returns only when the
                                    // battle is over, so there is always a value.
                                    const BattleReport report = PlayBattle(game).value();
                                    fmt::print("{0}\n", report.ToString());
                                    // The report is printed before the check, so it is there to
                                    // read even when the result is the wrong one. The word must
                                    // match the enum's name exactly.
                                    if (!arguments.IsEmpty() && arguments.Word() != engine::EnumName(report.Result))
                                        engine::Fail("The result of the battle is {0}", report.Result);
                                });

const Command ChooseCards("choose-cards COUNT", "play the battle until that many more cards are chosen",
                          [](Session& game, Arguments& arguments) {
                              if (const auto report = PlayBattle(game, arguments.Integer()))
                                  engine::Fail("The battle ended first: {0}", report->ToString());
                          });

const Command ChooseCardsUntil("choose-cards-until WINDOW", "play the battle until that window is on top",
                               [](Session& game, Arguments& arguments) {
                                   const std::string window = arguments.Word();
                                   const auto isOnTop = [&] { return TopWindowName() == window; };
                                   // Waits briefly for the window, then chooses a single card and
                                   // looks again. Asking for more cards at once could play past
                                   // the window.
                                   while (!game.TryWaitUntil(isOnTop, 2)) {
                                       if (const auto report = PlayBattle(game, 1))
                                           engine::Fail("The battle ended first: {0}", report->ToString());
                                   }
                               });

const Command GiveCard("give-card ID", "apply a battle card at once; -N hires champion N, -(1000+N) casts skill N",
                       [](Session&, Arguments& arguments) { ApplyCard(arguments.Integer()); });

const Command TestLevel("test-level ID SPEED", "run a scripted test battle and print its report",
                        [](Session& game, Arguments& arguments) {
                            // Read in a statement of its own: C++ doesn't fix the order in which a
                            // call's arguments are evaluated, so two reads in one call could swap
                            // the id and the speed.
                            const int testId = arguments.Integer();
                            fmt::print("{0}", RunTestLevel(game, testId, arguments.Number()));
                        });

} // namespace

} // namespace playtest
