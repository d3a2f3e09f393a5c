# The catalogue card's pictures and file rows at 100,000 films.
add_executable(cinelarix-bench-photos ${CMAKE_CURRENT_LIST_DIR}/bench_photos.cpp)
target_link_libraries(cinelarix-bench-photos PRIVATE cinelarix_generateur cinelarix_catalogue benchmark::benchmark)
