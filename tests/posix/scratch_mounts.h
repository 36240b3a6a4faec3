// Mounts and file flags that only root may set, each undone at the end of its scope.
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/posix/file_descriptor.h"

namespace tavscr::testing {

inline std::size_t page_size()
{
    return static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

class Mount {
public:
    Mount(const Mount&) = delete;
    Mount& operator=(const Mount&) = delete;
    ~Mount()
    {
        if (mounted)
            ::umount2(where.c_str(), MNT_DETACH);
    }
    bool ok() const { return mounted; }

    // A file or folder shown in the place of another.
    static Mount bind(const std::filesystem::path& what, const std::filesystem::path& where)
    {
        return Mount(where, ::mount(what.c_str(), where.c_str(), nullptr, MS_BIND, nullptr) == 0);
    }

protected:
    Mount(std::filesystem::path where, bool mounted) : where(std::move(where)), mounted(mounted) {}

    std::filesystem::path where;
    bool mounted = false;
};

// A file system of a few dozen pages in a new folder: tmpfs, or ext2 or ext4 on an image file
// beside the folder; ext2 has neither fallocate nor renameat2's exchange.
class SmallFileSystem : public Mount {
public:
    enum class Kind { tmpfs, ext2, ext4 };

    SmallFileSystem(const std::filesystem::path& folder, Kind kind) : Mount(folder, false)
    {
        std::filesystem::create_directory(folder);
        if (kind == Kind::tmpfs) {
            const std::string options = "size=" + std::to_string(16 * page_size()) + ",mode=0755";
            mounted = ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
            return;
        }
        // ext2 needs a little more for its own tables and lost+found, ext4 for its journal too.
        const std::size_t size = (kind == Kind::ext2 ? 64 : 1024) * page_size();
        const std::string type = kind == Kind::ext2 ? "ext2" : "ext4";
        std::filesystem::path image = folder;
        image += ".img";
        std::ofstream(image).close();
        std::filesystem::resize_file(image, size);
        const std::string quiet = " >/dev/null 2>&1";
        mounted = std::system(("mkfs." + type + " -q -F -m 0 -b 1024 '" + image.string() + "'" + quiet).c_str()) == 0 &&
                  std::system(("mount -t " + type + " -o loop '" + image.string() + "' '" + folder.string() + "'" +
                               quiet).c_str()) == 0;
    }

    // Takes every free byte, so that the next byte written anywhere on it fails.
    void fill() const
    {
        std::ofstream filler(where / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
        }
    }
};

// A folder with the immutable flag: not even root may create or remove a name in it.
class ImmutableFolder {
public:
    explicit ImmutableFolder(const std::filesystem::path& folder)
        : fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (fd && ::ioctl(fd.get(), FS_IOC_GETFLAGS, &flags) == 0) {
            int immutable = flags | FS_IMMUTABLE_FL;
            set = ::ioctl(fd.get(), FS_IOC_SETFLAGS, &immutable) == 0;
        }
    }
    ImmutableFolder(const ImmutableFolder&) = delete;
    ImmutableFolder& operator=(const ImmutableFolder&) = delete;
    ~ImmutableFolder()
    {
        if (set)
            ::ioctl(fd.get(), FS_IOC_SETFLAGS, &flags);
    }
    bool ok() const { return set; }

private:
    FileDescriptor fd;
    int flags = 0;
    bool set = false;
};

}  // namespace tavscr::testing
