enable_testing()
include(GoogleTest)
gtest_discover_tests(hexfable-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)

# A short slice of each of the lab's long runs.
add_test(NAME Playtest.Greedy COMMAND hexfable-lab playtest --bot greedy --games 1 --jobs 2)
add_test(NAME Playtest.Random COMMAND hexfable-lab playtest --bot random --games 1 --jobs 2)
add_test(NAME Playtest.RandomMaps COMMAND hexfable-lab playtest --bot random --random-maps --games 40 --jobs 2)
add_test(NAME Playtest.Monkey COMMAND hexfable-lab playtest --bot monkey --random-maps --games 16 --jobs 2)
add_test(NAME Kills COMMAND hexfable-lab kills --count 10)
