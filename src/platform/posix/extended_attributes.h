// The access ACL and the user's extended attributes of a file, given to the file that replaces it.
#pragma once

namespace tavscr {

// Gives the file open as to the ACLs and user attributes of the file open as from, in place of an
// access ACL it inherited from its folder, which would give rights from never gave. False when
// not all could be given; where the file system has no such attributes, there are none to give.
bool copy_extended_attributes(int from, int to);

}  // namespace tavscr
