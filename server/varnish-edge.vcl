vcl 4.1;

# A CDN edge for a tree served by server/nginx.conf.in, as the common CDNs behave: it keeps what
# the origin's Cache-Control allows, for as long as it allows, and asks the origin again with the
# validators the origin gave. start-edge fills @ORIGIN_PORT@ (the origin's plain-HTTP port on
# 127.0.0.1) and runs varnishd with http_gzip_support off, so that the origin's own compressed
# copies are what is stored.

backend origin {
    .host = "127.0.0.1";
    .port = "@ORIGIN_PORT@";
}

sub vcl_recv {
    # One stored copy per encoding the origin keeps precompressed; anything else is plain.
    # A coding given "q=0" is refused by the client.
    if (req.http.Accept-Encoding ~ "(?i)(^|,)\s*br\s*(;\s*q=(1(\.0*)?|0?\.\d*[1-9]\d*)\s*)?(,|$)") {
        set req.http.Accept-Encoding = "br";
    } elsif (req.http.Accept-Encoding ~ "(?i)(^|,)\s*gzip\s*(;\s*q=(1(\.0*)?|0?\.\d*[1-9]\d*)\s*)?(,|$)") {
        set req.http.Accept-Encoding = "gzip";
    } else {
        unset req.http.Accept-Encoding;
    }
}

sub vcl_backend_response {
    # Only a whole file that the origin lets anyone keep: an error, a part or a private answer is
    # asked for again the next time. (After a 304 the status is the kept copy's 200.)
    if (beresp.status != 200 || beresp.http.Cache-Control ~ "(?i)(no-store|private)"
        || beresp.http.Set-Cookie || beresp.http.Vary == "*") {
        set beresp.uncacheable = true;
        set beresp.ttl = 10s;
        return (deliver);
    }
    # "no-cache": stored, but every use asks the origin first (If-None-Match, If-Modified-Since);
    # a 304 refreshes the stored copy. Varnish looks up objects with a lifetime above zero only:
    # the shortest one lets the requests that waited for this very answer share it.
    if (beresp.http.Cache-Control ~ "(?i)no-cache") {
        set beresp.ttl = 1ms;
    }
    # Served no longer than the origin said, unless it allows stale copies itself
    # (stale-while-revalidate, which Varnish reads into the grace).
    if (beresp.http.Cache-Control !~ "(?i)stale-while-revalidate") {
        set beresp.grace = 0s;
    }
    # Kept past its lifetime for the validators: asking again then costs the origin a 304.
    set beresp.keep = 1d;
    return (deliver);
}
