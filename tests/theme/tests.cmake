# The heart resource must be exactly what tools/heart/draw_heart.py draws, so that the
# shape checks in the script keep holding for the image the program carries.
find_program(ZV_HEART_PYTHON3 python3 REQUIRED)
add_test(NAME heart_resource_drawn
         COMMAND ${ZV_HEART_PYTHON3} ${PROJECT_SOURCE_DIR}/tools/heart/draw_heart.py
                 --check ${PROJECT_SOURCE_DIR}/resources/heart.png)
set_tests_properties(heart_resource_drawn PROPERTIES LABELS unit TIMEOUT 120)
