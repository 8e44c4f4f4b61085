/*
 * Sends requests to the game server over HTTP and turns the replies into messages for the tests.
 * `ask` leads to `exchange`, which takes the key from the reply's type, has `encode` build the
 * body from text and `post` send it. A login comes first, because its token is put into later
 * requests. `typeOf` goes the same way but hands back the reply's type, so a test can expect a
 * refusal.
 */
#include "tests/server/Client.h"

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <sstream>

#include "GameEnd_Ack.pb.h"
#include "GameStart_Ack.pb.h"
#include "PlayerExit_Ack.pb.h"

namespace server::test {

namespace pb = google::protobuf;

protodoc::UserLogin_Ack Client::logIn(const std::string& username, const std::string& password) {
    const auto ack = ask<protodoc::UserLogin_Ack>("username: '" + username + "' password: '" + password + "'");
    token = ack.token();
    return ack;
}

int Client::typeOf(const std::string& key, const std::string& fields) {
    return typeOfReply(post(key, encode(key, fields)));
}

std::string Client::encode(const std::string& key, const std::string& fields) const {
    const pb::Descriptor* type =
        pb::DescriptorPool::generated_pool()->FindMessageTypeByName("protodoc." + key + "_Req");
    const std::unique_ptr<pb::Message> request(pb::MessageFactory::generated_factory()->GetPrototype(type)->New());
    pb::TextFormat::Parser parser;
    // Tests may leave out required fields, so both the parser and the serializer accept a partial
    // message.
    parser.AllowPartialMessage(true);
    const std::string text = (type->FindFieldByName("token") ? "token: '" + token + "' " : "") + fields;
    EXPECT_TRUE(parser.MergeFromString(text, request.get())) << text;
    return request->SerializePartialAsString();
}

std::string Client::post(const std::string& key, const std::string& body, const std::string& contentType) const {
    httplib::Client http("127.0.0.1", port);
    http.set_interface(from);
    http.set_read_timeout(60);
    const httplib::Result result = http.Post("/" + key, body, contentType);
    // Without a reply there is no body to return, so this throws. A status other than 200 is
    // recorded as a failure, and the body still goes back.
    if (!result) throw std::runtime_error("no reply to " + key);
    EXPECT_EQ(result->status, 200) << key;
    return result->body;
}

// Returns void because ASSERT_TRUE needs that. The key comes from the message name: "GameEnd_Ack"
// gives "GameEnd".
void Client::exchange(const std::string& fields, pb::Message& ack) {
    const std::string name = ack.GetDescriptor()->name();
    const std::string key = name.substr(0, name.rfind("_Ack"));
    const std::string body = post(key, encode(key, fields));
    ASSERT_TRUE(ack.ParseFromString(body));

    // The same bytes are parsed again as a PlayerExit_Ack, which works as long as the replies keep
    // their type and text under the same field numbers.
    protodoc::PlayerExit_Ack head;
    head.ParseFromString(body);
    ASSERT_TRUE(head.msgtype() == 0 || head.msgtype() == -100) << key << " {" << fields << "}: " << head.msginfo();
    std::istringstream notices(head.msginfo());
    char separator = 0;
    // Reads pairs with one character between the numbers: "7:1,9:4" sets 7 to 1 and 9 to 4. A text
    // that does not start with a number sets nothing.
    for (int type = 0, value = 0; notices >> type >> separator >> value; notices >> separator) m_notices[type] = value;
}

void Client::playStage(int stage, int stars, int coins) {
    ask<protodoc::GameStart_Ack>("helpfriend: '' helpcost: 0 chapter: -1");
    ask<protodoc::GameEnd_Ack>(runReport("chapter: -1 stagenow: " + std::to_string(stage) +
                                         " star: " + std::to_string(stars) + " getcoin: " + std::to_string(coins)));
}

void Client::playEndless(int score) {
    ask<protodoc::GameStart_Ack>("helpfriend: '' helpcost: 0 chapter: 1");
    ask<protodoc::GameEnd_Ack>(runReport("chapter: 1 stagenow: -1 score: " + std::to_string(score)));
}

int typeOfReply(const std::string& body) {
    protodoc::PlayerExit_Ack head;
    EXPECT_TRUE(head.ParseFromString(body));
    EXPECT_TRUE(head.msgtype() < 1 || head.msgtype() == 110 || !head.msginfo().empty()) << "a refusal says why";
    return head.msgtype();
}

std::string runReport(const std::string& fields) {
    // Of a field that is given twice the later value holds.
    return "attack: 0 reward: 0 surpass: 0 sprint: 0 spring: 0 boss: 0 jumpagain: 0 flycoin: 0 revive: 0 deathitem: 0 "
           "footstep: '' " +
           fields;
}

}  // namespace server::test
