/*
 * Turns the entries from 1 to "total" under a key into a vector in that order, for BossLayer to
 * step through.
 */
#include "view/battle/boss/BossScript.h"

std::vector<int> BossScript::rows(int key) const {
    const JsonView list = m_document.root()[key];
    const int total = list["total"].asInt();
    std::vector<int> rows;
    for (int number = 1; number <= total; ++number) {
        if (!list[number].isNumber()) return {};
        rows.push_back(list[number].asInt());
    }
    return rows;
}
