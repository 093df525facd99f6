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
// Where the system offers O_TMPFILE the file aside has no name until the
// moment of the rename, so even a kill leaves nothing; else it is a hidden
// ".dravelin-XXXXXXXX.part", which a signal that ends the program (SIGINT,
// SIGTERM, SIGHUP, SIGQUIT at their default action) removes on its way.
//
// A file written over keeps what its owner had: its owner and group (as
// root; another user keeps the group where they may), its permissions, its
// ACL and its extended attributes. A file with other hard links, one that
// belongs to another user (saved by a user other than root), or one whose
// attributes a new file cannot take, is written in place instead, so that
// every name of it sees the save and nothing of it changes hands: opened
// without following a link, checked to be the file that was found, its
// blocks reserved first (a full disk is then told before the old contents
// change, where the file system can reserve), written and cut to length. A
// write in place that fails midway on a file system that cannot reserve
// leaves the file part old and part new: the price of keeping its links.
//
// Only a regular file or a new name is written. A device, a named pipe, a
// socket or a folder under `path` is refused and left as it is: a save that
// renamed its file over /dev/null, as root, would replace the system's
// /dev/null. Symbolic links are followed one at a time, so that a loop is
// found and told. In a sticky folder that others can write (/tmp) a link,
// as the last name or as a folder on the way, is followed only when it
// belongs to the saving user or to the folder's owner, the kernel's
// protected_symlinks rule, kept whether or not the kernel keeps it; and
// root follows no other user's link there at all: another user may have
// planted it to make the save overwrite a file of their choosing.
//
// A failure is told in the system's own words ("No space left on device",
// "Disk quota exceeded"), taken from errno as each step fails.
std::string writeWholeFile(const std::string& path, std::string_view bytes);

// The system call the writer writes with. A test puts in one that fails as
// a filling disk does, after some bytes; nullptr puts write(2) back.
using WriteCall = ssize_t (*)(int descriptor, const void* data, std::size_t size);
void setWholeFileWriteCall(WriteCall call);

// Whether the writer may use an unnamed file aside (O_TMPFILE) where the
// system offers one; a test turns it off to see the named file aside and
// what a signal leaves of it.
void setWholeFileUnnamedAside(bool allowed);

} // namespace dravelin
