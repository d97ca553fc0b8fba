# Writes the assembled stub IN as the C++ array kStub into OUT.
file(READ ${IN} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE ${OUT} "// Generated from stub.asm; do not edit.\nextern const unsigned char kStub[] = {${bytes}};\nextern const unsigned kStubSize = ${size};\n")
