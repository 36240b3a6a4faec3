// Copying a file's ACLs and user attributes through libattr, by the system's table of attributes.
#include "platform/posix/extended_attributes.h"

#include <attr/error_context.h>
#include <attr/libattr.h>
#include <sys/xattr.h>

#include <cerrno>
#include <string_view>

namespace tavscr {
namespace {

// Those that /etc/xattr.conf counts as permissions (the POSIX and NFSv4 ACLs), and the user's own
// but for those it says to skip (an indexer's caches, say); what the kernel or a security module
// keeps (security.*, trusted.*) belongs to the new file.
int kept_by_a_save(const char* name, struct error_context* context)
{
    const int action = attr_copy_action(name, context);
    return action == ATTR_ACTION_PERMISSIONS || (action == 0 && std::string_view(name).starts_with("user."));
}

}  // namespace

bool copy_extended_attributes(int from, int to)
{
    if (::fremovexattr(to, "system.posix_acl_access") != 0 && errno != ENODATA && errno != EOPNOTSUPP)
        return false;
    return attr_copy_fd(nullptr, from, nullptr, to, kept_by_a_save, nullptr) == 0;
}

}  // namespace tavscr
