// The referee over real sockets, turned by hand and timed by a clock that the tests move.

#include "server/pvp/RaceServer.h"
#include "server/store/Database.h"
#include "tests/server/ServerTest.h"
#include "tests/support/RaceSocket.h"

namespace server::test {
namespace {

using namespace std::chrono_literals;
namespace command = pvp::command;

class Refereeing : public ServerTest {
protected:
    /// A game's end of its connection.
    struct Racer {
        RaceSocket socket;
        int said = 0;
    };

    /// Turns the referee's transport until the condition holds.
    void exchangeUntil(const std::function<bool()>& condition) {
        for (int turns = 0; !condition(); ++turns) {
            ASSERT_LT(turns, 2000);
            races.exchange(10ms);
        }
    }

    void pass(Moment time) {
        for (const Moment end = raceNow + time; raceNow < end; raceNow += 20ms) races.keepTime();
    }

    bool isConnected(const Racer& racer) const { return races.trafficFrom(racer.socket.port()).has_value(); }

    Racer connect(const char* from = "127.0.0.1") {
        Racer racer{RaceSocket::connectedTo(races.port(), from)};
        exchangeUntil([&] { return isConnected(racer); });
        return racer;
    }

    void say(Racer& racer, const std::string& frame) {
        racer.socket.write(frame);
        ++racer.said;
        exchangeUntil(
            [&] { return !isConnected(racer) || races.trafficFrom(racer.socket.port())->heard == racer.said; });
        races.keepTime();
    }

    void sayScore(Racer& racer, int id, int score) {
        say(racer, raceFrame(id, id == command::kResult ? "Pvp_Result" : "Pvp_Player_Package",
                             {{"height", "500"}, {"score", std::to_string(score)}, {"meter", "5"}}));
    }

    void leave(Racer& racer) {
        racer.socket.hangUp();
        exchangeUntil([&] { return !isConnected(racer); });
        races.keepTime();
    }

    /// One value of the next message of that command.
    static std::string heard(Racer& racer, int id, const char* key) {
        while (const auto message = racer.socket.read()) {
            if (message->command == id) return valueOf(*message, key);
        }
        return "(hung up)";
    }

    void pay(const std::string& name, const std::string& nickname = "Nick") {
        Client client = player(name, [&](Account& account) { account.nickname = nickname; });
        client.post("PvpMatchingPay", client.encode("PvpMatchingPay", field("paytype", asset::kCoin)));
    }

    Racer signUp(const std::string& name, const char* from = "127.0.0.1") {
        Racer racer = connect(from);
        say(racer, raceFrame(command::kAccount, "Acount", {{"acount", name}}));
        say(racer, raceFrame(command::kPaid));
        say(racer, raceFrame(command::kFind));
        return racer;
    }

    Racer join(const std::string& name) {
        pay(name, "Nick " + name);
        return signUp(name);
    }

    void startRace(std::initializer_list<Racer*> racers) {
        for (Racer* racer : racers) say(*racer, raceFrame(command::kStart));
        pass(5s);
    }

    int prizesOf(const std::string& name) { return static_cast<int>(service().account(name).mail.size()); }
    bool mayRace(const std::string& name) { return PvpDesk(service()).mayEnter(name, "127.0.0.1"); }

    Service& serviceOnFile() {
        start(databaseFile);
        return service();
    }

    static constexpr char kWon[] = "2.000000";
    static constexpr char kLost[] = "1.000000";
    const TemporaryFolder folder;
    const std::filesystem::path databaseFile = folder / "accounts.db";
    Moment raceNow{};
    RaceServer races{serviceOnFile(), {.raceClock = [this] { return raceNow; }, .racesByHand = true, .seed = 3}};
};

TEST_F(Refereeing, TwoPlayersRaceAMinuteAndTheHigherScoreIsPaidOnce) {
    pay("ann", "A:\"nn\t");
    Racer ann = signUp("ann");
    Racer bob = join("bob");
    EXPECT_EQ(heard(bob, command::kPaidAck, "confirm"), "true");
    const Message opponent = bob.socket.read().value();
    EXPECT_EQ(valueOf(opponent, "name"), "Ann");
    EXPECT_EQ(heard(ann, command::kOpponent, "level"), valueOf(opponent, "level"));

    startRace({&ann, &bob});
    sayScore(ann, command::kResult, 99999);  // too early to count
    sayScore(ann, command::kReport, 70);
    pass(59s + 900ms);
    std::vector<std::string> heights;
    int seconds = 0;
    for (auto message = bob.socket.read(); message->command != command::kBattleEnd; message = bob.socket.read()) {
        if (message->command == command::kRivalReport) heights.push_back(valueOf(*message, "height"));
        if (message->command != command::kTime) continue;
        EXPECT_EQ(valueOf(*message, "time"), std::to_string(seconds++));
    }
    EXPECT_EQ(seconds, 61);
    EXPECT_THAT(heights, testing::Contains("500.000000"));
    EXPECT_EQ(std::ranges::adjacent_find(heights), heights.end()) << "a marker stops only for a new height";

    sayScore(ann, command::kResult, 100);
    sayScore(bob, command::kResult, 101);
    sayScore(bob, command::kResult, 101);
    EXPECT_EQ(heard(ann, command::kVerdict, "win"), kLost);
    const Message verdict = bob.socket.read().value();
    EXPECT_EQ(valueOf(verdict, "win"), kWon);
    EXPECT_EQ(valueOf(verdict, "score"), "100.000000");
    EXPECT_EQ(prizesOf("ann"), 0);
    EXPECT_EQ(prizesOf("bob"), 1);
    EXPECT_FALSE(mayRace("ann"));
    EXPECT_TRUE(mayRace("bob"));
}

TEST_F(Refereeing, OnlyANameThatHasPaidFromThisAddressIsAdmittedAndOnlyOnce) {
    player("poor");
    pay("far");
    const Racer queued = join("twice");
    for (const auto& [name, from] :
         {std::pair{"poor", "127.0.0.1"}, {"nobody", "127.0.0.1"}, {"far", "127.0.0.2"}, {"twice", "127.0.0.1"}}) {
        Racer racer = signUp(name, from);
        EXPECT_EQ(heard(racer, command::kPaidAck, "confirm"), "false") << name;
        EXPECT_FALSE(isConnected(racer)) << name;
    }
    EXPECT_TRUE(mayRace("far"));
    EXPECT_TRUE(isConnected(queued));
}

TEST_F(Refereeing, ADeathEndsTheRaceAndLosesWhateverTheScore) {
    Racer ann = join("ann");
    Racer bob = join("bob");
    startRace({&ann, &bob});
    say(ann, raceFrame(command::kDeath));
    say(ann, raceFrame(command::kDeath));
    EXPECT_EQ(heard(ann, command::kBattleEnd, "battleEnd"), "1");
    EXPECT_EQ(heard(bob, command::kBattleEnd, "battleEnd"), "0");
    sayScore(ann, command::kResult, 5000);
    sayScore(bob, command::kResult, 0);
    EXPECT_EQ(heard(ann, command::kVerdict, "win"), kLost);
    EXPECT_EQ(heard(bob, command::kVerdict, "win"), kWon);
}

TEST_F(Refereeing, APeerThatSendsRubbishOrNothingIsDroppedAndItsRivalWins) {
    const std::string offences[] = {
        raceHeader(11, command::kReport, 2),          raceHeader(32769, command::kReport, 2),
        raceHeader(16, command::kReport, 2) + "junk", raceFrame(4242),
        raceFrame(command::kReport).substr(0, 20),    "",
    };
    for (int round = 0; const std::string& offence : offences) {
        const std::string name = "good" + std::to_string(++round);
        Racer bad = join("bad" + std::to_string(round));
        Racer good = join(name);
        startRace({&bad, &good});
        bad.socket.write(offence);
        races.exchange(offence.empty() ? 0ms : 20s);
        pass(isConnected(bad) ? 60s : 1s);
        sayScore(good, command::kResult, 1);
        pass(4s);
        EXPECT_EQ(heard(good, command::kVerdict, "win"), kWon) << round;
        EXPECT_FALSE(isConnected(bad)) << round;
        EXPECT_EQ(prizesOf(name), 1);
    }

    const Racer mute = connect();
    pass(6s);
    EXPECT_FALSE(isConnected(mute));
}

TEST_F(Refereeing, NoNicknameSpoilsTheMessageThatNamesTheOpponent) {
    const std::pair<const char*, const char*> names[] = {
        {",", "Climber"},    {"\":", "Climber"},      {"Hi,,", "Hi"}, {"},{; //", "},{; //"},
        {"npc,", "Climber"}, {"n\"p:c\t", "Climber"}, {"Npc", "Npc"}};
    for (int round = 0; const auto& [nickname, shown] : names) {
        const std::string name = "odd" + std::to_string(++round);
        pay(name, nickname);
        const Racer odd = signUp(name);
        Racer rival = join("rival" + std::to_string(round));
        EXPECT_EQ(heard(rival, command::kOpponent, "name"), shown);
    }
}

TEST_F(Refereeing, NobodyCanKeepTheAccountsBusyOrTakeEveryConnection) {
    for (const std::string& frame : {raceFrame(command::kPaid), raceFrame(command::kAccount, "Acount")}) {
        Racer pest = connect();
        while (isConnected(pest) && pest.said < 100) say(pest, frame);
        EXPECT_EQ(pest.said, 17);
    }

    std::vector<Racer> crowd;
    while (crowd.size() < 32) crowd.push_back(connect("127.0.0.2"));
    RaceSocket oneTooMany = RaceSocket::connectedTo(races.port(), "127.0.0.2");
    Racer ann = join("ann");
    EXPECT_FALSE(oneTooMany.read());
    EXPECT_EQ(heard(ann, command::kPaidAck, "confirm"), "true");
}

TEST_F(Refereeing, EightMachinesTakeEveryPlaceButOnlyForTheSecondsOfASignIn) {
    constexpr int kMachines = 8;
    constexpr int kPlacesEach = 32;
    pay("idle");
    std::vector<Racer> crowd;
    for (int machine = 1; machine <= kMachines; ++machine) {
        const std::string from = "127.0.0." + std::to_string(machine);
        while (std::ssize(crowd) < machine * kPlacesEach) crowd.push_back(connect(from.c_str()));
    }
    // Neither a name nor a paid entry buys time; only asking for an opponent does.
    say(crowd.front(), raceFrame(command::kAccount, "Acount", {{"acount", "idle"}}));
    say(crowd.front(), raceFrame(command::kPaid));
    EXPECT_EQ(heard(crowd.front(), command::kPaidAck, "confirm"), "true");

    RaceSocket stranger = RaceSocket::connectedTo(races.port(), "127.0.0.9");
    pass(4s);
    races.exchange(10ms);
    EXPECT_FALSE(stranger.read()) << "every place is taken";
    pass(2s);
    ASSERT_TRUE(std::ranges::none_of(crowd, [this](const Racer& racer) { return isConnected(racer); }));
    EXPECT_TRUE(mayRace("idle")) << "the entry waits for the next try";
    Racer ann = join("ann");
    EXPECT_EQ(heard(ann, command::kPaidAck, "confirm"), "true");
}

TEST_F(Refereeing, AFaultOfTheDatabaseDelaysTheVerdictAndPaysNobodyTwice) {
    Racer ann = join("ann");
    Racer bob = join("bob");
    startRace({&ann, &bob});
    say(bob, raceFrame(command::kDeath));

    Database database(databaseFile);
    database.execute(
        "CREATE TRIGGER fault BEFORE UPDATE ON accounts WHEN new.username = 'bob' "
        "BEGIN SELECT RAISE(ABORT, 'a bad sector'); END");
    testing::internal::CaptureStderr();
    sayScore(ann, command::kResult, 1);
    sayScore(bob, command::kResult, 0);
    say(ann, raceFrame(command::kFind));
    pass(2s);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("a bad sector"));

    database.execute("DROP TRIGGER fault");
    pass(2s);
    EXPECT_EQ(heard(ann, command::kVerdict, "win"), kWon);
    EXPECT_EQ(heard(bob, command::kVerdict, "win"), kLost);
    EXPECT_EQ(prizesOf("ann"), 1);
    EXPECT_TRUE(mayRace("ann"));
}

TEST_F(Refereeing, WhoGoesBeforeTheStartKeepsTheEntryAndTheComputerTakesTheLane) {
    Racer impatient = join("impatient");
    leave(impatient);
    EXPECT_TRUE(mayRace("impatient"));

    Racer ann = join("ann");
    const Racer asleep = join("asleep");
    startRace({&ann});
    pass(72s);
    EXPECT_FALSE(isConnected(asleep));
    EXPECT_TRUE(mayRace("asleep"));
    EXPECT_EQ(heard(ann, command::kBattleEnd, "battleEnd"), "0");
    EXPECT_FALSE(isConnected(ann)) << "she gave no result";
    EXPECT_FALSE(mayRace("ann")) << "her race took place";
}

TEST_F(Refereeing, ALoneWinnerGetsFreeRematchesAgainstAComputerThatGrowsStronger) {
    constexpr int kGoodScore = 11000;
    Racer ann = join("ann");
    int wins = 0;
    for (; wins < 10; ++wins) {
        pass(4100ms);
        EXPECT_EQ(heard(ann, command::kOpponent, "name"), "npc");
        startRace({&ann});
        pass(60s);
        sayScore(ann, command::kResult, kGoodScore);
        if (heard(ann, command::kVerdict, "win") != kWon) break;
        say(ann, raceFrame(command::kFind));
    }
    EXPECT_THAT(wins, testing::AllOf(testing::Ge(1), testing::Le(5)));
    EXPECT_EQ(prizesOf("ann"), wins);
    EXPECT_FALSE(mayRace("ann"));
}

TEST(RaceFrames, AStreamCutAtAnyByteGivesTheSameMessages) {
    const std::string stream =
        raceFrame(command::kAccount, "Acount", {{"acount", "ann"}}) + raceHeader(12, command::kFind, 0);
    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        FrameReader reader;
        std::string seen;
        for (const std::string& piece : {stream.substr(0, cut), stream.substr(cut)}) {
            reader.feed(piece);
            while (const auto message = reader.next())
                seen += std::to_string(message->command) + valueOf(*message, "acount") + ' ';
        }
        ASSERT_EQ(seen, "1100ann 1300 ") << cut;
    }
}

}  // namespace
}  // namespace server::test
