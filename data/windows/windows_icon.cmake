# Build script: the program's Windows icon from the picture of the Linux icons, at the sizes Windows asks for.
#   cmake -DSOURCE=tavscr.xpm -DTARGET=tavscr.ico -P windows_icon.cmake
# Each size is sampled as scale_icon scales the Linux ones, every pixel a copy of the nearest source
# pixel, so the pixel art stays sharp. The largest is stored as PNG, the form Windows reads at 256.
find_program(CONVERT convert REQUIRED)
find_program(ICOTOOL icotool REQUIRED)
set(bitmap_sizes 16 24 32 48)
set(png_size 256)

get_filename_component(work ${TARGET} DIRECTORY)
set(work ${work}/icon_sizes)
file(MAKE_DIRECTORY ${work})
set(entries)
foreach(size IN LISTS bitmap_sizes png_size)
    set(picture ${work}/${size}.png)
    execute_process(COMMAND ${CONVERT} ${SOURCE} -sample ${size}x${size} -strip PNG32:${picture}
                    COMMAND_ERROR_IS_FATAL ANY)
    if(size EQUAL png_size)
        list(APPEND entries --raw=${picture})
    else()
        list(APPEND entries ${picture})
    endif()
endforeach()
execute_process(COMMAND ${ICOTOOL} --create --output=${TARGET} ${entries} COMMAND_ERROR_IS_FATAL ANY)
