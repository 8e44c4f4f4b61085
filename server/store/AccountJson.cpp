/*
 * Turns an account into JSON text and back. Both directions walk the same `members` lists, and
 * `write` and `read` choose by type how each value is stored, calling themselves for whatever it
 * contains. While reading, a value of the wrong shape throws `Damaged`, which `accountFromJson`
 * turns into an empty result, so a caller gets a whole account or none.
 */
#include "server/store/AccountJson.h"

#include <rapidjson/document.h>
#include <rapidjson/writer.h>

#include <concepts>

namespace server {
namespace {

// Ignores const, so that one `members` function accepts both the constant record that is written
// and the changeable one that is read.
template <class T, class Plain>
concept Is = std::same_as<std::remove_const_t<T>, Plain>;

template <class T>
concept Optional = requires(T value) {
    value.has_value();
};

// Tells maps from sets and lists, which have no mapped type and whose elements are stored without
// a key.
template <class T>
concept Map = requires {
    typename T::mapped_type;
};

// The stored members of each record, listed once for both directions.

void members(Is<Reward> auto& reward, auto&& visit) {
    visit("type", reward.type);
    visit("amount", reward.amount);
}

void members(Is<Price> auto& price, auto&& visit) {
    visit("currency", price.currency);
    visit("amount", price.amount);
}

void members(Is<Card> auto& card, auto&& visit) {
    visit("mark", card.mark);
    visit("buddyId", card.buddyId);
    visit("level", card.level);
    visit("obtainedAt", card.obtainedAt);
}

void members(Is<Mail> auto& mail, auto&& visit) {
    visit("id", mail.id);
    visit("sender", mail.sender);
    visit("text", mail.text);
    visit("gift", mail.gift);
    visit("expiresAt", mail.expiresAt);
}

void members(Is<Run> auto& run, auto&& visit) {
    visit("chapter", run.chapter);
}

void members(Is<RaceEntry> auto& entry, auto&& visit) {
    visit("fee", entry.fee);
    visit("address", entry.address);
}

void members(Is<Today> auto& today, auto&& visit) {
    visit("day", today.day);
    visit("deeds", today.deeds);
    visit("dailyTasksClaimed", today.dailyTasksClaimed);
    visit("openedChests", today.openedChests);
    visit("freeDrawsUsed", today.freeDrawsUsed);
    visit("helpTaken", today.helpTaken);
    visit("appliedTo", today.appliedTo);
    visit("feedbackSent", today.feedbackSent);
}

void members(Is<Settings> auto& settings, auto&& visit) {
    visit("playMode", settings.playMode);
    visit("sensitivity", settings.sensitivity);
    visit("music", settings.music);
    visit("effects", settings.effects);
    visit("acceptsGifts", settings.acceptsGifts);
}

void members(Is<Record> auto& record, auto&& visit) {
    visit("score", record.score);
    visit("height", record.height);
}

void members(Is<Account> auto& account, auto&& visit) {
    // These texts are the stored names. A member that is renamed here is no longer found in
    // accounts saved before and silently falls back to its default.
    visit("username", account.username);
    visit("nickname", account.nickname);
    visit("isComputer", account.isComputer);
    visit("createdAt", account.createdAt);
    visit("lastLoginAt", account.lastLoginAt);
    visit("loginCount", account.loginCount);
    visit("guideId", account.guideId);
    visit("settings", account.settings);
    visit("coin", account.coin);
    visit("diamond", account.diamond);
    visit("rankScore", account.rankScore);
    visit("friendship", account.friendship);
    visit("power", account.power);
    visit("powerSince", account.powerSince);
    visit("roleId", account.roleId);
    visit("roles", account.roles);
    visit("attributes", account.attributes);
    visit("items", account.items);
    visit("randomItem", account.randomItem);
    visit("cards", account.cards);
    visit("lastMark", account.lastMark);
    visit("bag", account.bag);
    visit("equipped", account.equipped);
    visit("stages", account.stages);
    visit("chapter", account.chapter);
    visit("chapterScores", account.chapterScores);
    // Stored as null while no run is open. Keeping it lets a run that was paid for be ended in a
    // later transaction.
    visit("run", account.run);
    visit("best", account.best);
    visit("weekBest", account.weekBest);
    visit("lastWeekScore", account.lastWeekScore);
    visit("crowns", account.crowns);
    visit("deeds", account.deeds);
    visit("studyTasksClaimed", account.studyTasksClaimed);
    visit("today", account.today);
    visit("friends", account.friends);
    visit("applicants", account.applicants);
    visit("nextGiftAt", account.nextGiftAt);
    visit("mail", account.mail);
    visit("lastMailId", account.lastMailId);
    visit("raceEntry", account.raceEntry);
    visit("race", account.race);
    visit("racesEntered", account.racesEntered);
}

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

/// A map is written as a list of [key, value] pairs, since its keys need not be texts.
template <class T>
void write(Writer& out, const T& value) {
    // Must come before the integers, because bool counts as an integral type and would be written
    // as 0 or 1.
    if constexpr (Is<T, bool>) {
        out.Bool(value);
    } else if constexpr (std::integral<T>) {
        out.Int64(value);
    } else if constexpr (Is<T, Deed>) {
        // Deeds are stored by name, so their numeric values can change without altering the
        // meaning of saved accounts.
        write(out, std::string(nameOf(value)));
    } else if constexpr (Is<T, std::string>) {
        // Must come before the ranges, because a string is also a range and would become a list of
        // characters.
        out.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
    } else if constexpr (Optional<T>) {
        // Both branches must have the same type, hence the cast: `write` returns nothing, while
        // the writer's own call returns a value.
        value ? write(out, *value) : void(out.Null());
    } else if constexpr (requires { value.second; }) {
        // This is how the elements of a map arrive: a map from 7 to 2 is written as [[7,2]].
        out.StartArray();
        write(out, value.first);
        write(out, value.second);
        out.EndArray();
    } else if constexpr (std::ranges::range<T>) {
        out.StartArray();
        for (const auto& element : value) write(out, element);
        out.EndArray();
    } else {
        out.StartObject();
        members(value, [&](const char* name, const auto& member) {
            out.Key(name);
            write(out, member);
        });
        out.EndObject();
    }
}

// Thrown only inside this reader and caught in `accountFromJson`.
struct Damaged {};

void expect(bool holds) {
    if (!holds) throw Damaged();
}

// Declared ahead because `readNew` and `readList` call it, and it calls them in turn.
template <class T>
void read(const rapidjson::Value& in, T& value);

template <class T>
T readNew(const rapidjson::Value& in) {
    // Starts from the default values, which remain wherever the stored text has no such member.
    T value{};
    read(in, value);
    return value;
}

template <class T>
void readList(const rapidjson::Value& in, T& list) {
    expect(in.IsArray());
    // Containers that can be cleared take whatever number of elements is stored. The others have a
    // fixed size and are filled in place.
    if constexpr (requires { list.clear(); }) {
        list.clear();
        for (const auto& element : in.GetArray()) {
            if constexpr (Map<T>) {
                expect(element.IsArray() && element.Size() == 2);
                // The subscript creates the entry and its value is then read in place. If a key
                // occurs twice, the later pair is read into the same entry.
                read(element[1], list[readNew<typename T::key_type>(element[0])]);
            } else {
                // Inserting at the end suits both kinds: a list keeps the stored order, and a set
                // takes the position as a mere hint.
                list.insert(list.end(), readNew<typename T::value_type>(element));
            }
        }
    } else {
        // The sizes must match exactly, so changing the length of a fixed array makes accounts
        // saved with the old length unreadable.
        expect(in.Size() == list.size());
        for (rapidjson::SizeType i = 0; i < in.Size(); ++i) read(in[i], list[i]);
    }
}

template <class T>
void read(const rapidjson::Value& in, T& value) {
    if constexpr (std::integral<T>) {
        // Also refuses numbers that do not fit: 3000000000 is no 32-bit int, and neither is 3.5.
        expect(in.Is<T>());
        value = in.Get<T>();
    } else if constexpr (Is<T, Deed>) {
        const std::optional<Deed> deed = deedNamed(readNew<std::string>(in));
        // An unknown name spoils the whole account, so a deed that saved accounts may contain has
        // to keep its name.
        expect(deed.has_value());
        value = *deed;
    } else if constexpr (Is<T, std::string>) {
        expect(in.IsString());
        value.assign(in.GetString(), in.GetStringLength());
    } else if constexpr (Optional<T>) {
        // Null leaves the value untouched, which is empty in a newly made record. Otherwise an
        // object is created first and then filled.
        if (!in.IsNull()) read(in, value.emplace(typename T::value_type{}));
    } else if constexpr (std::ranges::range<T>) {
        readList(in, value);
    } else {
        expect(in.IsObject());
        members(value, [&](const char* name, auto& member) {
            // A missing member is no damage, so new members can be added without converting saved
            // accounts. Stored members that are not listed are ignored and disappear at the next
            // save.
            if (in.HasMember(name)) read(in[name], member);
        });
    }
}

}  // namespace

std::string toJson(const Account& account) {
    rapidjson::StringBuffer buffer;
    Writer out(buffer);
    write(out, account);
    return {buffer.GetString(), buffer.GetSize()};
}

std::optional<Account> accountFromJson(const std::string& text) {
    rapidjson::Document document;
    // Text that is not JSON at all is caught here; JSON of the wrong shape is caught below.
    if (document.Parse(text.c_str()).HasParseError()) return std::nullopt;
    try {
        return readNew<Account>(document);
    } catch (const Damaged&) {
        return std::nullopt;
    }
}

}  // namespace server
