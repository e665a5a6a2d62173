package com.zqv.callJava;

import java.util.Set;
import java.util.concurrent.ConcurrentHashMap;

public class Call {
    public static final Set<String> received = ConcurrentHashMap.newKeySet();

    public static String callJava(String command) {
        System.out.println("command " + command);
        received.add(command);
        if (command.equals("-1#0")) throw new IllegalStateException("a host's exception must not end the game");
        return command.equals("0#0") ? "ok" : null;
    }
}
