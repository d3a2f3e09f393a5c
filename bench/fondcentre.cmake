# The catalogue page: lists, search, card and list switches at 10,000 and 100,000 films.
add_executable(cinelarix-bench-fondcentre ${CMAKE_CURRENT_LIST_DIR}/bench_fondcentre.cpp)
target_link_libraries(cinelarix-bench-fondcentre PRIVATE cinelarix_generateur cinelarix_catalogue benchmark::benchmark)
