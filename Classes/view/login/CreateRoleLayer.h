#pragma once

#include <string>
#include <vector>

#include "view/home/common/ScreenLayer.h"

/// Asks a new account for its nickname, creates its role, and opens the home scene at the start of the tutorial.
class CreateRoleLayer : public ScreenLayer {
public:
    static engine::RefPtr<CreateRoleLayer> create() { return engine::make<CreateRoleLayer>(); }
    bool init() { return loadUI(); }

    /// Empty when the table holds no names.
    std::string getRandomNickname() const;

protected:
    void onEnter() override;

private:
    bool loadUI();
    void initNameStrCache();
    void confirm();
    void onRoleCreated();

    engine::TextField* m_nameField = nullptr;
    std::vector<std::string> m_nicknames;
};
