// A saver window: made with the properties a window manager needs to show it full screen, on top,
// undecorated, and to ask for its closing rather than kill the program.
#include "backend/x11/x11_saver_window.h"

#include <array>
#include <string_view>
#include <unistd.h>

namespace tavscr {

namespace {

// The property type is UTF8_STRING and the length is given in bytes, so the literal has to be
// compiled to UTF-8.
constexpr std::string_view title = "タボリンスクリーンセーバー";
// Instance, then class, each ended by its NUL.
constexpr char window_class[] = "tavscr\0Tavscr";

// Key, button and motion events are what X11SaverInput turns into session input; a kind left out
// of this mask would not be selected on the window.
constexpr std::uint32_t saver_events = XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_BUTTON_PRESS |
                                       XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_POINTER_MOTION |
                                       XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY |
                                       XCB_EVENT_MASK_PROPERTY_CHANGE;

// The id is chosen on the client side, so it can be used in further requests at once, without
// waiting for a reply. The protocol carries position and size in 16 bits, hence the casts.
xcb_window_t create_window(xcb_connection_t* connection, const xcb_screen_t& screen, const PixelRect& at,
                           xcb_cursor_t cursor)
{
    const xcb_window_t window = xcb_generate_id(connection);
    // No background: the server would fill every uncovered area before the saver paints it.
    const std::uint32_t values[] = {XCB_BACK_PIXMAP_NONE, saver_events, cursor};
    // The server reads the values in ascending order of the mask bits, so the array must keep the
    // order back pixmap, event mask, cursor.
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen.root, static_cast<std::int16_t>(at.x),
                      static_cast<std::int16_t>(at.y), static_cast<std::uint16_t>(at.width),
                      static_cast<std::uint16_t>(at.height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen.root_visual,
                      XCB_CW_BACK_PIXMAP | XCB_CW_EVENT_MASK | XCB_CW_CURSOR, values);
    return window;
}

// The format is the width of one item in bits and the length counts items, not bytes: 18 values of
// 32 bits are sent as format 32, length 18, which makes 72 bytes.
template <typename Value, std::size_t count>
void set_property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                  const std::array<Value, count>& values)
{
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, type, sizeof(Value) * 8,
                        static_cast<std::uint32_t>(count), values.data());
}

void set_text(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
              std::string_view text)
{
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, type, 8,
                        static_cast<std::uint32_t>(text.size()), text.data());
}

// Must run before the window is mapped, since a window manager reads these properties when it
// takes the window over.
void describe(xcb_connection_t* connection, xcb_window_t window, const X11Atoms& atoms, const PixelRect& at)
{
    set_text(connection, window, XCB_ATOM_WM_NAME, atoms.utf8_string, title);
    set_text(connection, window, atoms.net_wm_name, atoms.utf8_string, title);
    // The size is passed explicitly because a view made from the pointer alone would end at the
    // first NUL, after 6 bytes; sizeof gives all 14, including the last NUL.
    set_text(connection, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING,
             std::string_view(window_class, sizeof window_class));
    set_property(connection, window, atoms.wm_protocols, XCB_ATOM_ATOM, std::array{atoms.wm_delete_window});
    set_property(connection, window, atoms.net_wm_pid, XCB_ATOM_CARDINAL,
                 std::array{static_cast<std::uint32_t>(getpid())});
    // Writing the state directly works while the window is unmapped; once it is mapped, a change
    // has to be asked of the manager by a client message.
    set_property(connection, window, atoms.net_wm_state, XCB_ATOM_ATOM,
                 std::array{atoms.net_wm_state_fullscreen, atoms.net_wm_state_above});
    // Motif hints: decorations (flag 2) none.
    set_property(connection, window, atoms.motif_wm_hints, atoms.motif_wm_hints,
                 std::array<std::uint32_t, 5>{2, 0, 0, 0, 0});
    // ICCCM: the keyboard wanted (input hint), mapped in the normal state.
    set_property(connection, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS,
                 std::array<std::uint32_t, 9>{1 | 2, 1, 1, 0, 0, 0, 0, 0, 0});
    // The position and size asked for by the program, which a manager places the window by.
    std::array<std::uint32_t, 18> size_hints{};
    size_hints[0] = 1 | 2 | 4 | 8;  // USPosition, USSize, PPosition, PSize
    // A monitor left of the origin has a negative x; the cast keeps its bits, so -1920 travels as
    // 4294965376 and is read back as -1920.
    size_hints[1] = static_cast<std::uint32_t>(at.x);
    size_hints[2] = static_cast<std::uint32_t>(at.y);
    size_hints[3] = static_cast<std::uint32_t>(at.width);
    size_hints[4] = static_cast<std::uint32_t>(at.height);
    set_property(connection, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, size_hints);
}

}  // namespace

// The surface asks the server for the window's attributes while it is constructed, so id has to be
// initialised, and the window created, before drawing. The member order in the class ensures that.
X11SaverWindow::X11SaverWindow(xcb_connection_t* connection, const xcb_screen_t& screen, const X11Atoms& atoms,
                               xcb_atom_t monitor, const PixelRect& geometry, OutputId output,
                               double twips_per_pixel, xcb_cursor_t cursor)
    : connection(connection),
      id(create_window(connection, screen, geometry, cursor)),
      output_id(output),
      monitor_name(monitor),
      placed(geometry),
      drawing(connection, id, geometry.size(), twips_per_pixel)
{
    describe(connection, id, atoms, geometry);
}

// The body runs before the members are destroyed, so the window goes first; the surface then frees
// its context and flushes, which sends this request too.
X11SaverWindow::~X11SaverWindow()
{
    xcb_destroy_window(connection, id);
}

// Marks the window as shown when the request is queued, without waiting for the server to report
// it mapped. Nothing is flushed here.
void X11SaverWindow::show()
{
    mapped = true;
    xcb_map_window(connection, id);
    // With no sibling named, this mode means the top of the whole stack.
    const std::uint32_t on_top[] = {XCB_STACK_MODE_ABOVE};
    xcb_configure_window(connection, id, XCB_CONFIG_WINDOW_STACK_MODE, on_top);
}

// Moving from 0,0 to 1920,0 at an unchanged 1920x1080 updates the position and returns false,
// leaving the surface alone.
bool X11SaverWindow::place(const PixelRect& geometry)
{
    const std::uint32_t values[] = {static_cast<std::uint32_t>(geometry.x), static_cast<std::uint32_t>(geometry.y),
                                    static_cast<std::uint32_t>(geometry.width),
                                    static_cast<std::uint32_t>(geometry.height)};
    xcb_configure_window(connection, id,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    placed.x = geometry.x;
    placed.y = geometry.y;
    // The stored size must still be the old one here, because resized() compares against it to
    // detect the change.
    return resized(geometry.size());
}

// Repeated reports of the same size cost nothing and return false. On a change the surface drops
// pending points outside the new size but queues no fill, so repainting is left to others.
bool X11SaverWindow::resized(PixelSize size)
{
    if (size == placed.size())
        return false;
    placed.width = size.width;
    placed.height = size.height;
    drawing.resize(size);
    return true;
}

void X11SaverWindow::exposed(const PixelRect& area)
{
    // Nothing is kept of what was covered: the creatures come back point by point.
    drawing.repaint(area);
    // Sends everything pending on the surface, including points gathered outside the exposed area.
    drawing.flush();
}

// The change stays in the connection's buffer until something flushes it.
void X11SaverWindow::set_cursor(xcb_cursor_t cursor)
{
    xcb_change_window_attributes(connection, id, XCB_CW_CURSOR, &cursor);
}

}  // namespace tavscr
