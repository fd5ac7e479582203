// The scene tests of the game run on the shared headless game stack.
#pragma once

#include "support/HeadlessGame.h"

namespace testsupport {

class SceneTest : public HeadlessGameTest {};

}  // namespace testsupport
