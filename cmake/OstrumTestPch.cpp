// The object of the test headers' precompiled form; it holds nothing else.
