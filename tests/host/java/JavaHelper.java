package com.zqv.callJava;

public class JavaHelper {
    public native void backAction(String action, String param);
}
