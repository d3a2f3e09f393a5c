# The film list of the printing page: the preview with every column and its three exports.
add_executable(cinelarix-bench-liste ${CMAKE_CURRENT_LIST_DIR}/bench_liste.cpp)
target_link_libraries(cinelarix-bench-liste PRIVATE cinelarix_generateur cinelarix_printing benchmark::benchmark)
