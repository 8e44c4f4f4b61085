// The steps that prepare an account on the server, or check what the server holds.

#include <map>

#include "tools/play/LocalServer.h"
#include "tools/play/Steps.h"

namespace play {

namespace {

using server::Account;

/// A number of an account. Those that stand for more than one field can only be written.
struct Field {
    int& (*reach)(Account&) = nullptr;
    void (*write)(Account&, int) = nullptr;
};

constexpr int kLevelsInCardCode = 10;

void doEveryDeed(Account& account, int times) {
    using server::Deed;
    for (int deed = static_cast<int>(Deed::kRuns); deed <= static_cast<int>(Deed::kTasksClaimed); ++deed)
        account.today.deeds[static_cast<Deed>(deed)] = times;
}

const std::map<std::string, Field> kFields{
    {"guide", {[](Account& a) -> int& { return a.guideId; }}},
    {"coin", {[](Account& a) -> int& { return a.coin; }}},
    {"diamond", {[](Account& a) -> int& { return a.diamond; }}},
    {"power", {[](Account& a) -> int& { return a.power; }}},
    {"rank-score", {[](Account& a) -> int& { return a.rankScore; }}},
    {"chapter", {[](Account& a) -> int& { return a.chapter; }}},
    {"best", {[](Account& a) -> int& { return a.best.score; }}},
    {"week-best", {[](Account& a) -> int& { return a.weekBest.score; }}},
    {"play-mode", {[](Account& a) -> int& { return a.settings.playMode; }}},
    {"sensitivity", {[](Account& a) -> int& { return a.settings.sensitivity; }}},
    {"role", {[](Account& a) -> int& { return a.roleId; }}},
    {"level", {[](Account& a) -> int& { return a.roles[a.roleId]; }}},
    {"hp", {[](Account& a) -> int& { return a.attributes[server::attribute::kHp]; }}},
    {"stages", {.write = [](Account& a, int count) { a.clearStages(count); }}},
    {"deeds", {.write = doEveryDeed}},
    {"item", {.write = [](Account& a, int item) { ++a.items[item]; }}},
    {"card", {.write = [](Account& a, int code) { a.addCard(code / kLevelsInCardCode, code % kLevelsInCardCode); }}},
    {"red", {[](Account& a) -> int& { return a.equipped[0]; }}},
    {"yellow", {[](Account& a) -> int& { return a.equipped[1]; }}},
    {"blue", {[](Account& a) -> int& { return a.equipped[2]; }}},
};

/// Calls `use` with the field and the value of each "key=value" after the account's name.
template <typename Use>
void forEachSetting(const Line& line, Use use) {
    for (size_t i = 1; i < line.arguments.size(); ++i) {
        const std::string& setting = line.word(i);
        const size_t equals = setting.find('=');
        const auto field = kFields.find(setting.substr(0, equals));
        if (equals == std::string::npos || field == kFields.end())
            throw Failure("an account has no setting " + setting);
        use(setting, field->second, std::atoi(&setting[equals + 1]));
    }
}

void applySettings(const Line& line, Account& account) {
    forEachSetting(line, [&account](const std::string&, const Field& field, int value) {
        if (field.write) return field.write(account, value);
        field.reach(account) = value;
    });
    // The role in use has to be owned.
    account.roles.try_emplace(account.roleId, 1);
}

void createAccount(Playground& game, const Line& line) {
    game.server().service().createAccount(line.word(0), LocalServer::kPassword, [&line](Account& account) {
        account.nickname = account.username;
        account.guideId = server::kTutorialOver;
        applySettings(line, account);
    });
}

void editAccount(Playground& game, const Line& line) {
    game.server().service().editAccount(line.word(0), [&line](Account& account) { applySettings(line, account); });
}

void expectAccount(Playground& game, const Line& line) {
    Account account = game.server().service().account(line.word(0));
    forEachSetting(line, [&account](const std::string& setting, const Field& field, int value) {
        if (!field.reach) throw Failure(setting + " cannot be read back");
        if (field.reach(account) != value)
            throw Failure("the server has " + std::to_string(field.reach(account)) + ", not " + setting);
    });
}

void sendMail(Playground& game, const Line& line) {
    const server::Reward gift{static_cast<int>(line.number(1)), static_cast<int>(line.number(2))};
    game.server().service().sendMail(line.word(0), "A little present for you.", gift,
                                     line.arguments.size() > 3 ? line.word(3) : "");
}

void makeFriends(Playground& game, const Line& line) {
    game.server().service().makeFriends(line.word(0), line.word(1));
}

void addApplicants(Playground& game, const Line& line) {
    game.server().service().editAccount(line.word(0), [&line](Account& account) {
        account.applicants.insert(account.applicants.end(), line.arguments.begin() + 1, line.arguments.end());
    });
}

constexpr auto kNothing = Step::Needs::kNothing;
constexpr Step kSteps[] = {
    {"account", "NAME [KEY=N...]",
     "makes an account past the tutorial, password secret1; keys: guide coin diamond power rank-score chapter best "
     "week-best play-mode sensitivity role level hp stages deeds (of each kind, today) item card (id x 10 + level) red "
     "yellow blue (marks, from 1)",
     createAccount, kNothing},
    {"edit-account", "NAME KEY=N...", "changes an account on the server", editAccount, kNothing},
    {"expect-account", "NAME KEY=N...", "checks what the server holds", expectAccount, kNothing},
    {"mail", "NAME TYPE AMOUNT [SENDER]", "puts a mail with that gift into the account's mailbox", sendMail, kNothing},
    {"friends", "NAME NAME", "makes two accounts friends", makeFriends, kNothing},
    {"applicants", "NAME NAME...", "has the others ask to be the first one's friends", addApplicants, kNothing},
};

}  // namespace

std::span<const Step> accountSteps() {
    return kSteps;
}

}  // namespace play
