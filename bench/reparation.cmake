# The full repair of a large catalogue with injected duplicates and orphans.
add_executable(cinelarix-bench-reparation ${CMAKE_CURRENT_LIST_DIR}/bench_reparation.cpp)
target_link_libraries(cinelarix-bench-reparation PRIVATE cinelarix_generateur cinelarix_shell benchmark::benchmark)
