# The loans page at 100,000 media: its opening and one lend plus one return.
add_executable(cinelarix-bench-prets ${CMAKE_CURRENT_LIST_DIR}/bench_prets.cpp)
target_link_libraries(cinelarix-bench-prets PRIVATE cinelarix_generateur cinelarix_tools benchmark::benchmark)
