# Makes the program's icon at every size of the desktop's icon theme from the one large picture,
# with the project's own converter: one 32-bit icon with every size, whose images are then written
# out as PNG files named for their size.
#   cmake -DCLI=plorvane-cli -DSOURCE=plorvane-256.png -DOUT=folder -DSIZES=16,32,... -P make_icons.cmake
string(REPLACE "," ";" SIZES "${SIZES}")
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}/work")
set(size_list "")
foreach(size IN LISTS SIZES)
  list(APPEND size_list "${size}x${size}")
endforeach()
list(JOIN size_list "," size_text)
execute_process(
  COMMAND "${CLI}" convert --quiet --output-dir "${OUT}/work" --sizes "${size_text}" --depths 32 --soft-alpha
          --png-256 "${SOURCE}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the icon could not be made from ${SOURCE} (status ${status})")
endif()
get_filename_component(base "${SOURCE}" NAME_WE)
execute_process(COMMAND "${CLI}" analyze "${OUT}/work/${base}.ico" --extract "${OUT}/work" OUTPUT_QUIET
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the images of ${OUT}/work/${base}.ico could not be written (status ${status})")
endif()
set(index 0)
foreach(size IN LISTS SIZES)
  set(image "${OUT}/work/${base}_${index}_color.png")
  if(NOT EXISTS "${image}")
    message(FATAL_ERROR "${image} is missing")
  endif()
  file(COPY_FILE "${image}" "${OUT}/${size}.png")
  math(EXPR index "${index} + 1")
endforeach()
file(REMOVE_RECURSE "${OUT}/work")
