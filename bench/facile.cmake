# The easy entry page's media analysis and the clean-up after an export.
add_executable(cinelarix-bench-facile ${CMAKE_CURRENT_LIST_DIR}/bench_facile.cpp)
target_link_libraries(cinelarix-bench-facile PRIVATE cinelarix_entry benchmark::benchmark)
