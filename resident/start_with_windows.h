// The Run entry under the user's registry key that starts the resident
// program at sign-in. Written only when the user turns it on.
#pragma once

namespace tasvorin {

// Only Windows reads the entry.
bool CanStartWithWindows();
bool StartsWithWindows();
void SetStartWithWindows(bool on);

} // namespace tasvorin
