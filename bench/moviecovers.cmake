# The film-sheet service page's title list: 50,000 titles with 5,000 sheets in "movies".
add_executable(cinelarix-bench-moviecovers ${CMAKE_CURRENT_LIST_DIR}/bench_moviecovers.cpp)
target_link_libraries(cinelarix-bench-moviecovers PRIVATE cinelarix_entry benchmark::benchmark)
