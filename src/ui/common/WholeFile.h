#pragma once

#include "core/numeric/SystemErrorText.h"

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace dravelin {

// Writes `bytes` as the file `path` (a name in the system's bytes, as the
// user gave it) and returns an empty text, or why nothing was written.
//
// The file is written aside, in the same folder, and renamed over `path`
// only once the whole of it is on the disk, so a failed save leaves any
// earlier file of that name as it was and nothing half-written behind.
//
// Only a regular file or a new name is written. A device, a named pipe, a
// socket or a folder under `path` is refused and left as it is: a save that
// renamed its file over /dev/null, as root, would replace the system's
// /dev/null. Symbolic links are followed one at a time, so that a loop is
// found and told. A link in a sticky folder (/tmp) that the user does not
// own is followed only if it is the user's own: another user may have
// planted it there to make the save overwrite a file of their choosing.
// That is the kernel's protected_symlinks rule, kept whether or not the
// kernel keeps it, and a little stricter (the kernel would also follow a
// link of the folder's owner).
//
// A failure is told in the system's own words ("No space left on device",
// "Disk quota exceeded"), taken from errno as each step fails.
std::string writeWholeFile(const std::string& path, std::string_view bytes);

// The system call the writer writes with. A test puts in one that fails as
// a filling disk does, after some bytes; nullptr puts write(2) back.
using WriteCall = ssize_t (*)(int descriptor, const void* data, std::size_t size);
void setWholeFileWriteCall(WriteCall call);

} // namespace dravelin
