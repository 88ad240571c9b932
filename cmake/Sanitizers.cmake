# The test build runs under AddressSanitizer and UndefinedBehaviorSanitizer;
# any report stops the test that triggered it.
if(SFERANDI_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
