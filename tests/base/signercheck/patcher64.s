# A 64-bit (PE32+) library for the trust check tests, built without a C compiler.
    .text
    .globl Patch
Patch:
    movl $1, %eax
    ret

    .data
patchCount:
    .long 1

    .section .drectve
    .ascii " -export:Patch"
