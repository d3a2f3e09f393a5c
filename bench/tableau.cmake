# The one table of the program's speed at 10,000 and 100,000 films (bench/run.sh runs it).
add_executable(cinelarix-bench-tableau ${CMAKE_CURRENT_LIST_DIR}/bench_tableau.cpp)
target_compile_definitions(cinelarix-bench-tableau PRIVATE CINELARIX_PARTAGE_BUILD="${CINELARIX_PARTAGE_BUILD}"
                                                           CINELARIX_PROGRAMME="$<TARGET_FILE:cinelarix>")
# Its user's session makes the program's own main window, with every page.
find_package(Qt6 REQUIRED COMPONENTS Test WebEngineWidgets)
target_link_libraries(cinelarix-bench-tableau PRIVATE cinelarix_generateur cinelarix_pages benchmark::benchmark Qt6::Test
                                                     Qt6::WebEngineWidgets)
add_dependencies(cinelarix-bench-tableau cinelarix)
