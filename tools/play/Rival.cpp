/*
 * Starts a second process and drives it in lockstep over a socket pair: an order is one character,
 * its answer a LinkState. order() blocks until the rival has answered, and awaitStepOrder() blocks
 * the rival until it may step. Each side learns that the other has gone from a failed send or
 * receive.
 */
#include "tools/play/Rival.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <filesystem>

#include "tools/play/Failure.h"

namespace play {

using server::Descriptor;

namespace {

// The rival answers each order with the state of its link.
constexpr char kStep = 's';
constexpr char kLook = 'l';

std::pair<Descriptor, Descriptor> makeChannel() {
    int ends[2];
    // SOCK_SEQPACKET keeps message boundaries, so put() and take() need only compare the size to
    // know that a value is whole.
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) throw Failure("cannot make a socket pair");
    return {Descriptor(ends[0]), Descriptor(ends[1])};
}

template <typename T>
bool put(int channel, const T& value) {
    // Without MSG_NOSIGNAL, writing to a process that has gone would raise SIGPIPE instead of
    // giving false.
    return send(channel, &value, sizeof value, MSG_NOSIGNAL) == sizeof value;
}

template <typename T>
bool take(int channel, T& value) {
    return TEMP_FAILURE_RETRY(recv(channel, &value, sizeof value, 0)) == sizeof value;
}

}  // namespace

Rival::Rival(std::vector<std::string> arguments) : Rival(std::move(arguments), makeChannel()) {}

Rival::Rival(std::vector<std::string> arguments, std::pair<Descriptor, Descriptor> ends)
    : m_channel(std::move(ends.first)) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("pomble-play");
    const int inherited = ends.second.get();
    // Clears close-on-exec for the rival's end alone. The end kept here stays closed to the rival,
    // which could otherwise never see this process go.
    fcntl(inherited, F_SETFD, 0);
    arguments.insert(arguments.begin(), {program, "--paced-by", std::to_string(inherited)});
    std::vector<char*> words;
    // These pointers lead into the strings of `arguments`, which must stay unchanged until the
    // spawn.
    for (std::string& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);
    if (posix_spawn(&m_process, program.c_str(), nullptr, nullptr, words.data(), environ) != 0) {
        throw Failure("cannot start " + program);
    }
}

Rival::~Rival() {
    if (hasFinished()) return;
    // It then fails by itself, and says where it was.
    shutdown(m_channel.get(), SHUT_RDWR);
    waitpid(m_process, nullptr, 0);
}

void Rival::step() {
    order(kStep);
}

LinkState Rival::lookAtLink() {
    order(kLook);
    return m_link;
}

void Rival::order(char what) {
    if (hasFinished() || (put(m_channel.get(), what) && take(m_channel.get(), m_link))) return;
    m_link.isOpen = false;
    int status = 0;
    // Setting m_process to 0 before the throw marks the rival as finished, so the destructor does
    // not wait for it again.
    waitpid(std::exchange(m_process, 0), &status, 0);
    if (status != 0) throw Failure("the rival's scenario has failed");
}

void awaitStepOrder(int channel, const std::function<LinkState()>& lookAtLink) {
    // The step order is answered too, before the step is taken. Orders l, l, s thus get three
    // answers, and then the game moves on.
    for (char order = kLook; order != kStep;) {
        if (!take(channel, order) || !put(channel, lookAtLink())) throw Failure("the other game has ended");
    }
}

}  // namespace play
