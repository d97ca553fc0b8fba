; The DOS part of ~TMP.COM. Com.Com appends the batch text's length (16 bits) and the text at
; "payload". Run, the stub writes the text to a temporary batch file (%TEMP%, else the current
; directory), runs it with COMMAND.COM /C and its own parameters, deletes it and ends with the
; exit code of the run.
        cpu 8086
        org 100h

start:
        ; EXEC needs free memory: keep the program, its text and a 1 KB stack.
        mov ax, [payload]
        cmp ax, 0F000h
        jae .whole
        add ax, payload + 2 + 400h
        and ax, 0FFFEh
        mov sp, ax
        add ax, 15
        mov cl, 4
        shr ax, cl
        mov bx, ax
        jmp .shrink
.whole: mov bx, 1000h
.shrink:
        mov ah, 4Ah
        int 21h

        mov si, tempvar
        mov di, tmpname
        call getenv
        jc .here
        cmp byte [tmpname], 0
        je .here
        mov byte [usedtemp], 1
        call addslash
        jmp .name
.here:  call herepath
.name:  mov si, batname
        call strcpy

.create:
        mov ah, 3Ch
        xor cx, cx
        mov dx, tmpname
        int 21h
        jnc .created
        cmp byte [usedtemp], 0
        je .cantcreate
        mov byte [usedtemp], 0
        call herepath
        mov si, batname
        call strcpy
        jmp .create
.cantcreate:
        mov dx, msgcreate
        jmp fail

.created:
        mov bx, ax
        mov ah, 40h
        mov cx, [payload]
        mov dx, payload + 2
        int 21h
        jc .badwrite
        cmp ax, cx
        jne .badwrite
        mov ah, 3Eh
        int 21h
        jmp .tail
.badwrite:
        mov ah, 3Eh
        int 21h
        mov ah, 41h
        mov dx, tmpname
        int 21h
        mov dx, msgcreate
        jmp fail

        ; " /C " name and the program's own parameters, at most 126 characters.
.tail:  mov di, tail + 1
        mov si, slashc
        call strcpy
        mov si, tmpname
        call strcpy
        mov cl, [80h]
        xor ch, ch
        mov si, 81h
.param: jcxz .endtail
        mov ax, di
        sub ax, tail + 1
        cmp ax, 126
        jae .endtail
        lodsb
        cmp al, 0Dh
        je .endtail
        stosb
        dec cx
        jmp .param
.endtail:
        mov ax, di
        sub ax, tail + 1
        mov [tail], al
        mov byte [di], 0Dh

        mov si, comspecvar
        mov di, comspec
        call getenv
        jc .defshell
        cmp byte [comspec], 0
        jne .exec
.defshell:
        mov si, defshell
        mov di, comspec
        call strcpy

.exec:  mov [parm + 4], cs
        mov [parm + 8], cs
        mov [parm + 12], cs
        mov [savesp], sp
        mov ax, 4B00h
        mov dx, comspec
        mov bx, parm
        int 21h
        cli
        mov bx, cs
        mov ss, bx
        mov sp, [cs:savesp]
        sti
        mov ds, bx
        mov es, bx
        jc .noshell
        mov ah, 4Dh
        int 21h
        mov [code], al
        jmp .done
.noshell:
        mov dx, msgshell
        mov ah, 9
        int 21h
        mov byte [code], 1
.done:  mov ah, 41h
        mov dx, tmpname
        int 21h
        mov ah, 4Ch
        mov al, [code]
        int 21h

; Shows the message at DX and ends with exit code 1.
fail:   mov ah, 9
        int 21h
        mov ax, 4C01h
        int 21h

; Copies the value of the environment variable named at SI ("NAME=") to DI, at most 64
; characters, and ends it with a zero that DI then points at. CF set when it is not there.
getenv:
        push es
        mov es, [2Ch]
        xor bx, bx
.next:  cmp byte [es:bx], 0
        je .missing
        push si
.cmp:   lodsb
        or al, al
        jz .match
        cmp al, [es:bx]
        jne .skip
        inc bx
        jmp .cmp
.skip:  pop si
.tonul: cmp byte [es:bx], 0
        je .after
        inc bx
        jmp .tonul
.after: inc bx
        jmp .next
.match: pop si
        mov cx, 64
.copy:  mov al, [es:bx]
        or al, al
        jz .found
        mov [di], al
        inc di
        inc bx
        loop .copy
.found: mov byte [di], 0
        pop es
        clc
        ret
.missing:
        mov byte [di], 0
        pop es
        stc
        ret

; Puts "X:\DIR\" of the current directory into tmpname; DI points at its end.
herepath:
        mov di, tmpname
        mov ah, 19h
        int 21h
        add al, 'A'
        stosb
        mov al, ':'
        stosb
        mov al, '\'
        stosb
        mov ah, 47h
        xor dl, dl
        mov si, di
        int 21h
.end:   cmp byte [di], 0
        je addslash
        inc di
        jmp .end

; Ends the directory at tmpname..DI with a backslash unless it has one.
addslash:
        cmp di, tmpname
        je .ok
        cmp byte [di - 1], '\'
        je .ok
        cmp byte [di - 1], ':'
        je .ok
        mov byte [di], '\'
        inc di
        mov byte [di], 0
.ok:    ret

; Copies the zero-terminated text at SI to DI; DI ends on the copied zero.
strcpy: lodsb
        or al, al
        jz .end
        stosb
        jmp strcpy
.end:   mov byte [di], 0
        ret

tempvar     db "TEMP=", 0
comspecvar  db "COMSPEC=", 0
batname     db "~KODCOM.BAT", 0
slashc      db " /C ", 0
defshell    db "C:\COMMAND.COM", 0
msgcreate   db "Kann die Batch-Datei nicht anlegen.", 13, 10, "$"
msgshell    db "COMMAND.COM kann nicht gestartet werden.", 13, 10, "$"
usedtemp    db 0
code        db 0
savesp      dw 0
parm        dw 0, tail, 0, 5Ch, 0, 6Ch, 0
tmpname     times 96 db 0
comspec     times 80 db 0
tail        times 130 db 0
payload:
