/*
 * Judges length before content: a name or password outside its range gives the size key, and only
 * then does checkStr() look at the name. The password's characters are not checked here.
 */
#include "view/login/Credentials.h"

#include "util/Function.h"

namespace {

// In bytes.
constexpr size_t kShortestName = 3;
constexpr size_t kLongestName = 20;
constexpr size_t kShortestPassword = 6;
constexpr size_t kLongestPassword = 15;

}  // namespace

const char* Credentials::findFault() const {
    const bool nameFits = userName.size() >= kShortestName && userName.size() <= kLongestName;
    const bool passwordFits = password.size() >= kShortestPassword && password.size() <= kLongestPassword;
    if (!nameFits || !passwordFits) return "account_sizeError";
    return Function::checkStr(userName) ? nullptr : "account_error";
}
