// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tessalume {

// SIGTERM and SIGHUP (the session ending, a terminal closed, `kill`) end the program as closing
// its windows does, so that what the store could not take yet is written or kept for the next
// start. The handler only wakes the event loop; the closing runs there. A file-size limit
// (SIGXFSZ) is a write that fails, as on a full disk, not the end of the program.
// Called once, after the application object is made.
void EndOnSignals();

} // namespace tessalume
