# Include trees: each library sees only the headers of its own folders and of the libraries it
# links, so an include that points up a layer (or into the widget set from above it) fails to build.

# header_tree(target folder... [PRIVATE]): a tree of links under the build folder, one per source
# folder ("platform/win" -> <tree>/platform/win), that target offers as its include directory, or
# keeps to itself with PRIVATE.
function(header_tree target)
  cmake_parse_arguments(PARSE_ARGV 1 tree_arg "PRIVATE" "" "")
  set(tree ${CMAKE_BINARY_DIR}/include/${target})
  foreach(folder ${tree_arg_UNPARSED_ARGUMENTS})
    get_filename_component(parent ${tree}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${tree}/${folder} SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(tree_arg_PRIVATE)
    target_include_directories(${target} PRIVATE ${tree})
  elseif(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${tree})
  else()
    target_include_directories(${target} PUBLIC ${tree})
  endif()
endfunction()

# check_headers(target folder): compiles each header of folder on its own inside target, so a
# header that includes upwards fails even where no source of its layer includes it.
function(check_headers target folder)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  foreach(header ${headers})
    get_filename_component(name ${header} NAME_WE)
    set(check ${CMAKE_BINARY_DIR}/header_checks/${folder}/${name}.cpp)
    file(GENERATE OUTPUT ${check} CONTENT "#include \"${folder}/${name}.h\"\n")
    target_sources(${target} PRIVATE ${check})
  endforeach()
endfunction()
