#include "tools/bench/Http.h"

#include <httplib.h>

#include <chrono>

#include "PlayerExit_Ack.pb.h"

namespace bench {

Reply post(int port, const std::string& from, const std::string& key, const google::protobuf::Message& req) {
    constexpr int kPatienceSeconds = 60;
    httplib::Client http(kHome, port);
    http.set_interface(from);
    http.set_read_timeout(kPatienceSeconds);
    Reply reply;
    const auto start = std::chrono::steady_clock::now();
    const httplib::Result result = http.Post("/" + key, req.SerializeAsString(), "application/octet-stream");
    reply.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    protodoc::PlayerExit_Ack head;
    if (!result || result->status != 200 || !head.ParseFromString(result->body)) return reply;
    reply.type = head.msgtype();
    reply.text = head.msginfo();
    reply.body = result->body;
    return reply;
}

}  // namespace bench
