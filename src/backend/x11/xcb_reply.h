// An xcb reply, freed when it goes out of scope.
#pragma once

#include <cstdlib>
#include <memory>

namespace tavscr {

template <typename Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

// Null when the request failed.
template <typename Reply>
XcbReply<Reply> take_reply(Reply* reply)
{
    return {reply, &std::free};
}

}  // namespace tavscr
