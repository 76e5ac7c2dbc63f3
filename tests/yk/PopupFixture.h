#pragma once
/// A fixture with an open popup of 1000 by 500 points to put widgets in.

#include "support/Pictures.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

class PopupFixture : public testing::Test {
protected:
    PopupFixture() { popup->show(); }

    /// What has been noted since the last call.
    std::vector<std::string> taken() { return std::exchange(notes, {}); }

    Stage stage{{1000, 500}};
    YkPopupLayer* popup = makeTemporary<PlainPopup>();
    std::vector<std::string> notes;
};
