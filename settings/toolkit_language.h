// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tessalume {

// The toolkit's own texts (the buttons of boxes and prompts, the file and colour dialogs) follow
// the game's language: Qt's translation for the block at that offset takes the place of the one
// before, and every widget is told of the change. A language whose translation file is missing
// leaves the toolkit's English texts; without an application object nothing is done.
void FollowLanguageInToolkit(int offset);

} // namespace tessalume
